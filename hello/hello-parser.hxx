#ifndef HELLO_HELLO_PARSER_HXX
#define HELLO_HELLO_PARSER_HXX

#include <string>

#include "hello-skeleton.hxx"

// Prints "greeting, name!" on standard error for every name, with the
// greeting received last; throws std::ios_base::failure when a line cannot
// be written.
class hello_parser : public hello_type<void, std::string, std::string> {
public:
  hello_parser() = default;
  ~hello_parser() override = default;

  void greeting(const std::string& g) override;
  void name(const std::string& n) override;

private:
  std::string greeting_;
};

#endif // HELLO_HELLO_PARSER_HXX
