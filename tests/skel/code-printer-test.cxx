// The code printer the emitters write through: $name$ substitution and
// indentation of every line begun.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "code-printer.hxx"

namespace {

using zemro::skel::code_printer;
using zemro::skel::code_vars;

TEST(SkelCodePrinter, Substitutes) {
  struct row {
    const char* text;
    const char* out;
  };
  const code_vars vars = {{"name", "item"}, {"type", "int"}, {"none", ""}};
  const row cases[] = {
      {"plain\n", "plain\n"},
      {"void $name$(const $type$&);\n", "void item(const int&);\n"},
      {"$name$$name$", "itemitem"}, // adjacent
      {"$name$", "item"},           // the whole text
      {"[$none$]", "[]"},           // an empty value
      {"a $$ b $$$name$", "a $ b $item"},
  };
  for (const row& c : cases) {
    code_printer p;
    p.print(c.text, vars);
    EXPECT_EQ(p.str(), c.out) << c.text;
  }
}

TEST(SkelCodePrinter, IndentsEveryLineBegun) {
  code_printer p;
  p.print("class $n$ {\npublic:\n", {{"n", "a"}});
  p.indent();
  // A line split across calls is indented once; an empty line not at all;
  // the lines of a value are indented like the text's.
  p.print("void f(");
  p.print("int);\n\n");
  p.print("$body$", {{"body", "int x;\nint y;\n"}});
  p.indent();
  p.print_raw("$as is$\n");
  p.outdent();
  p.outdent();
  p.print("};\n");
  EXPECT_EQ(p.str(), "class a {\npublic:\n  void f(int);\n\n  int x;\n"
                     "  int y;\n    $as is$\n};\n");
}

TEST(SkelCodePrinter, CommentsFitTheIndentedWidth) {
  code_printer p;
  p.indent();
  p.print("int x;");
  // Begins a line of its own, and breaks at 80 columns, the indent counted.
  p.comment("The words of a comment long enough to need a second line when "
            "written two spaces in; $ stays as it is.");
  EXPECT_EQ(p.str(),
            "  int x;\n"
            "  // The words of a comment long enough to need a second line "
            "when written two\n"
            "  // spaces in; $ stays as it is.\n");
}

TEST(SkelCodePrinter, RejectsWhatTheGeneratorGetsWrong) {
  code_printer p;
  EXPECT_THROW(p.print("$missing$", {{"other", "x"}}), std::logic_error);
  EXPECT_THROW(p.print("a $open"), std::logic_error);
  EXPECT_THROW(p.outdent(), std::logic_error);
  p.indent();
  p.outdent();
  EXPECT_THROW(p.outdent(), std::logic_error);
}

} // namespace
