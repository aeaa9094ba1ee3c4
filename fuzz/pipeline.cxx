// Arbitrary bytes through the whole hello pipeline: the SAX2 reader, the
// event router, the root element dispatcher, the hello skeleton and the
// string parser. Every input is parsed twice, without validation and then
// validated against the sample schema, and its first bytes go through the
// value parser of every XML Schema built-in type, whole and split. A reported
// failure is a normal outcome; a crash, a sanitizer report or a broken
// invariant is not.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>

#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/reader.hxx>
#include <cxx/parser/xerces/schema-holder.hxx>
#include <cxx/xml/auto-initializer.hxx>

#include "expat-harness.hxx"
#include "harness.hxx"
#include "hello-parser.hxx"
#include "values.hxx"

#ifndef ZEMRO_FUZZ_SCHEMA
#error "ZEMRO_FUZZ_SCHEMA must name the sample schema file"
#endif

namespace {

using zemro::cxx::parser::ro_string;

// Collects what is written to it.
class capture_buffer : public std::streambuf {
public:
  std::string text_;

protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      text_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text_.append(s, static_cast<std::size_t>(n));
    return n;
  }
};

// What the program should print, worked out from the events alone: for
// every name directly inside the root, the text of the greeting that ended
// last, ", ", the name's text and "!", where an element's text is all the
// character data inside it at any depth. It passes every event on first,
// so an event whose delivery throws is not counted.
class expected_output : public zemro::cxx::parser::event_consumer<char> {
public:
  explicit expected_output(zemro::cxx::parser::event_consumer<char>& next)
      : next_(next) {}

  void start_element(const ro_string<char>& ns,
                     const ro_string<char>& n) override {
    next_.start_element(ns, n);
    if (++depth_ == 2) {
      current_ = other;
      if (ns.empty() && n == "greeting")
        current_ = greeting;
      else if (ns.empty() && n == "name")
        current_ = name;
      value_.clear();
    }
  }

  void end_element(const ro_string<char>& ns,
                   const ro_string<char>& n) override {
    next_.end_element(ns, n);
    if (depth_ == 2) {
      if (current_ == greeting)
        greeting_ = value_;
      else if (current_ == name)
        text_ += greeting_ + ", " + value_ + "!\n";
      current_ = other;
    }
    --depth_;
  }

  void attribute(const ro_string<char>& ns, const ro_string<char>& n,
                 const ro_string<char>& value) override {
    next_.attribute(ns, n, value);
  }

  void characters(const ro_string<char>& s) override {
    next_.characters(s);
    if (depth_ >= 2 && current_ != other)
      value_.append(s.data(), s.size());
  }

  std::string text_;

private:
  enum kind { greeting, name, other };

  zemro::cxx::parser::event_consumer<char>& next_;
  std::size_t depth_ = 0;
  kind current_ = other;
  std::string value_;
  std::string greeting_;
};

// Lets the harness see the hello parser's state stack.
class checked_hello : public hello_parser {
public:
  std::size_t open_states() const { return context_.count(); }
};

// The sample schema, loaded once; documents validate against it alone.
const zemro::cxx::parser::xerces::schema_holder<char>* schemas = nullptr;

void fail(const char* what) {
  std::cout << "broken invariant: " << what << std::endl;
  std::abort();
}

// Runs parse with standard error captured and checks what every binding
// must give: greeting lines that agree with the names the model saw, and
// an empty state stack after a complete parse. A failure's report is
// printed, as it reads everything the exception owns.
template <typename Parse>
bool check_run(const checked_hello& hello_p, expected_output& model,
               Parse parse, const char* binding) {
  capture_buffer output;
  std::streambuf* sink = std::cerr.rdbuf(&output);

  bool complete = false;
  try {
    parse();
    complete = true;
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr.rdbuf(sink);
    std::cerr << e << std::endl;
  }
  std::cerr.rdbuf(sink);

  if (complete && hello_p.open_states() != 0) {
    std::cout << binding << ": ";
    fail("hello parser's state stack not empty after a complete parse");
  }
  // Lines are printed as names end, so they agree on failure as well.
  if (output.text_ != model.text_) {
    std::cout << binding << ": ";
    fail("greeting lines differ from the names in the document");
  }
  return complete;
}

void parse_once(const std::uint8_t* data, std::size_t size, bool validate) {
  namespace xerces = zemro::cxx::parser::xerces;

  zemro::cxx::parser::non_validating::string<char> string_p;
  checked_hello hello_p;
  hello_p.greeting_parser(string_p);
  hello_p.name_parser(string_p);

  zemro_fuzz::memory_document doc(hello_p, "hello");

  xerces::reader<char> reader(*schemas);
  unsigned long f = validate ? 0UL : xerces::flags::dont_validate;

  expected_output model(doc.dispatcher());
  check_run(
      hello_p, model, [&] { doc.parse(data, size, reader, f, &model); },
      "Xerces-C");
}

// The same bytes without validation through the Expat binding: the same
// lines, and the same state after a complete parse. Fed in two pieces,
// split where the last byte says, they give what the whole gives.
void parse_once_expat(const std::uint8_t* data, std::size_t size) {
  zemro::cxx::parser::non_validating::string<char> string_p;
  std::string lines[2];
  bool complete[2] = {false, false};
  for (int split = 0; split < 2; ++split) {
    checked_hello hello_p;
    hello_p.greeting_parser(string_p);
    hello_p.name_parser(string_p);

    zemro_fuzz::expat_memory_document doc(hello_p, "hello");
    expected_output model(doc.dispatcher());
    if (split == 0)
      complete[0] = check_run(
          hello_p, model, [&] { doc.parse(data, size, &model); }, "Expat");
    else {
      std::size_t at = size == 0 ? 0 : data[size - 1] * size / 256;
      complete[1] = check_run(
          hello_p, model, [&] { doc.parse_split(data, size, at, &model); },
          "Expat fed in two pieces");
    }
    lines[split] = model.text_;
  }
  if (complete[0] != complete[1] || lines[0] != lines[1])
    fail("Expat fed in two pieces gives other lines than the whole");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zemro_fuzz::silence_cerr();
  zemro::cxx::xml::initialize();
  schemas =
      new zemro::cxx::parser::xerces::schema_holder<char>({ZEMRO_FUZZ_SCHEMA});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  parse_once(data, size, false);
  parse_once(data, size, true);
  parse_once_expat(data, size);
  // The input's first bytes as the text of a value of every built-in type,
  // split where its first byte says.
  std::string text(reinterpret_cast<const char*>(data),
                   size < 256 ? size : 256);
  zemro_fuzz::check_values(
      text,
      text.empty() ? 0 : static_cast<unsigned char>(text[0]) % text.size());
  return 0;
}
