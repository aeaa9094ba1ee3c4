// Prints, for each argument, whether it is a product code: two capitals
// and three digits, or the word none.

#include <iostream>
#include <string>
#include <vector>

#include <cxx/parser/validating/pattern.hxx>

int main(int argc, char* argv[]) {
  namespace v = zemro::cxx::parser::validating;
  try {
    const v::pattern code(std::vector<std::string>{"\\p{Lu}{2}\\d{3}", "none"});
    for (int i = 1; i < argc; ++i)
      std::cout << argv[i] << (code.matches(argv[i]) ? " yes" : " no") << '\n';
    return 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
}
