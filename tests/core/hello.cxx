// The hello skeleton and hello_parser, fed through the root dispatcher with
// standard error captured.

#include <cstddef>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/document.hxx>
#include <cxx/parser/non-validating/string.hxx>

#include "event-log.hxx"
#include "events.hxx"
#include "hello-parser.hxx"
#include "recorder.hxx"
#include "virtual-base.hxx"

namespace {

using core_test::feed;
using zemro::cxx::parser::document;
using zemro::cxx::parser::parser;
using zemro::cxx::parser::parser_base;
using zemro::cxx::parser::ro_string;
using value_parser = zemro::cxx::parser::non_validating::string<char>;

using core_test::virtual_base;

using skeleton = _zemro_hello_type::hello_type<std::string, std::string>;
using typed_skeleton = ::hello_type<void, std::string, std::string>;

// The assertions pin the shape of the hierarchy: the content base, the parser interface and the
// skeleton are virtual bases, so a class that reaches one of them by several virtual paths still
// holds a single copy.
static_assert(
    virtual_base<zemro::cxx::parser::non_validating::complex_content<char>,
                 skeleton>);
static_assert(virtual_base<parser<void, char>, typed_skeleton>);
static_assert(virtual_base<skeleton, typed_skeleton>);
// The concrete parser derives from the typed skeleton in the ordinary, non-virtual way; is_base_of
// rules out that the negated test passes merely because the two are unrelated.
static_assert(!virtual_base<typed_skeleton, hello_parser> &&
              std::is_base_of<typed_skeleton, hello_parser>::value);
// The conversion compiles only if parser_base<char> is an accessible and unambiguous base; a
// second copy of it would fail here.
static_assert(std::is_convertible<hello_parser*, parser_base<char>*>::value);

// Sends std::cerr to another buffer for the length of a scope.
class redirect_cerr {
public:
  // rdbuf(b) installs the new buffer and returns the previous one, so a single call both switches
  // the stream and saves what the destructor needs.
  explicit redirect_cerr(std::streambuf* b) : old_(std::cerr.rdbuf(b)) {}
  // Runs on an exception too, so std::cerr is never left pointing at a buffer that has gone out of
  // scope.
  ~redirect_cerr() { std::cerr.rdbuf(old_); }
  redirect_cerr(const redirect_cerr&) = delete;
  redirect_cerr& operator=(const redirect_cerr&) = delete;

private:
  std::streambuf* old_;
};

// A hello_parser that also shows which children its skeleton declined and
// how many uses its content model holds.
class probe : public hello_parser {
public:
  std::vector<std::string> declined;

  // Counts the states still on the content model's stack; 0 after a parse means that each element
  // use that was opened was also closed.
  std::size_t uses() const { return context_.count(); }

  // Reached only for a child the skeleton does not recognise. What such a child holds is not
  // reported: <other> with a <name> inside logs just "start other" and "end other".
  void _start_any_element(const ro_string<char>& ns,
                          const ro_string<char>& n) override {
    declined_.start(ns, n);
  }

  void _end_any_element(const ro_string<char>& ns,
                        const ro_string<char>& n) override {
    declined_.end(ns, n);
  }

private:
  // Writes into declined, which is declared earlier and is therefore already constructed when this
  // member binds to it.
  test_support::event_log declined_{declined};
};

// Parses markup as a whole document the way the driver wires it: one
// string parser for both children. Returns what reached standard error.
std::string run(probe& h, const std::string& markup, std::size_t chunk = 0) {
  std::stringstream err;
  // Declared after err so that it is destroyed first: std::cerr gets its old buffer back while err
  // still exists.
  redirect_cerr guard(err.rdbuf());
  document<char> doc(h, "", "hello");
  feed(doc, markup, chunk);
  h.post(); // as after a clean parse; does nothing for void
  return err.str();
}

const char* const worked_example = "<hello>\n"
                                   "  <greeting>Hi</greeting>\n"
                                   "  <name>Ann</name>\n"
                                   "  <name>Bo</name>\n"
                                   "</hello>\n";

TEST(HelloParser, WorkedExamplePrintsOneLinePerName) {
  // Chunk 0 sends each text whole, 1 sends "Hi" as "H" and "i", and 2 sends "Ann" as "An" and "n";
  // the output must not depend on the split.
  for (std::size_t chunk : {0, 1, 2}) {
    SCOPED_TRACE("chunk " + std::to_string(chunk));
    value_parser s;
    probe h;
    h.greeting_parser(s);
    // The same string parser serves both children, so the greeting has to be kept elsewhere while
    // the names are parsed: "Hi" must survive "Ann" to appear before "Bo".
    h.name_parser(s);
    // The trailing newline of the markup lies outside the root; leave it.
    std::string m(worked_example);
    // Sent on, it would be a text event at depth 0, which trips the dispatcher's depth assertion.
    m.pop_back();
    EXPECT_EQ(run(h, m, chunk), "Hi, Ann!\nHi, Bo!\n");
    EXPECT_EQ(h.uses(), 0u);
    EXPECT_TRUE(h.declined.empty());
  }
}

// One document with the exact text expected on standard error. A name that comes before any
// greeting prints with an empty one, hence ", Ann!".
struct hello_case {
  const char* label;
  const char* markup;
  const char* output;
  std::vector<std::string> declined; // children the skeleton did not know
};

// clang-format off
const hello_case hello_cases[] = {
  {"name before any greeting",
   "<hello><name>Ann</name><greeting>Hi</greeting></hello>", ", Ann!\n", {}},
  {"each name uses the greeting received last",
   "<hello><greeting>Hi</greeting><name>A</name><greeting>Yo</greeting>"
   "<name>B</name><name>C</name><greeting>Bye</greeting></hello>",
   "Hi, A!\nYo, B!\nYo, C!\n", {}},
  {"no names", "<hello><greeting>Hi</greeting></hello>", "", {}},
  {"empty hello", "<hello></hello>", "", {}},
  {"empty name", "<hello><greeting>Hi</greeting><name></name></hello>",
   "Hi, !\n", {}},
  {"whitespace kept in values",
   "<hello><greeting> Hi\t</greeting><name>\nAnn </name></hello>",
   " Hi\t, \nAnn !\n", {}},
  {"children in a namespace are ignored",
   "<hello><greeting>Hi</greeting><urn:x#greeting>Yo</urn:x#greeting>"
   "<urn:x#name>Zed</urn:x#name><name>Ann</name></hello>",
   "Hi, Ann!\n",
   {"start urn:x#greeting", "end urn:x#greeting", "start urn:x#name",
    "end urn:x#name"}},
  {"unknown children are ignored with all they hold",
   "<hello><greeting>Hi</greeting><other>junk<name>Zed</name>"
   "<greeting>Yo</greeting></other><name>Ann</name></hello>",
   "Hi, Ann!\n", {"start other", "end other"}},
  {"unknown child's text never reaches a later value",
   "<hello><other>junk</other><name>Ann</name></hello>", ", Ann!\n",
   {"start other", "end other"}},
  {"elements nested in a value belong to its text",
   "<hello><greeting>Hi <name>there</name>!</greeting>"
   "<name>Ann<greeting>ie</greeting></name></hello>",
   "Hi there!, Annie!\n", {}},
  {"attributes and text of hello are ignored",
   "<hello greeting=Yo "
   "http://www.w3.org/2001/XMLSchema-instance#noNamespaceSchemaLocation=h.xsd>"
   "Yo<greeting lang=en>Hi</greeting>Yo<name id=1>Ann</name>Yo</hello>",
   "Hi, Ann!\n", {}},
};
// clang-format on

TEST(HelloParser, GreetingAndNameEdgeCases) {
  for (const hello_case& c : hello_cases) {
    SCOPED_TRACE(c.label);
    // With chunk 3 the value " Hi\t" arrives as " Hi" and "\t", so whitespace at the edge of a
    // value also has to survive as a piece of its own.
    for (std::size_t chunk : {0, 1, 3}) {
      SCOPED_TRACE("chunk " + std::to_string(chunk));
      // Fresh parsers for each run, since a greeting kept from the previous one would hide a wrong
      // result in the rows that expect none.
      value_parser s;
      probe h;
      h.greeting_parser(s);
      h.name_parser(s);
      EXPECT_EQ(run(h, c.markup, chunk), c.output);
      EXPECT_EQ(h.declined, c.declined);
      EXPECT_EQ(h.uses(), 0u);
    }
  }
}

TEST(HelloParser, SeparateParsersForGreetingAndName) {
  value_parser g, n;
  probe h;
  h.greeting_parser(g);
  h.name_parser(n);
  EXPECT_EQ(run(h, "<hello><greeting>Hi</greeting><name>Ann</name>"
                   "<greeting>Yo</greeting><name>Bo</name></hello>"),
            "Hi, Ann!\nYo, Bo!\n");
}

TEST(HelloParser, ChildWithoutParserIsRecognisedButSilent) {
  {
    // The <name> nested in the unwired greeting must not reach the name parser, or a line for "X"
    // would be printed as well.
    SCOPED_TRACE("no greeting parser");
    value_parser s;
    probe h;
    h.name_parser(s);
    EXPECT_EQ(run(h, "<hello><greeting>Hi<name>X</name></greeting>"
                     "<name>Ann</name></hello>"),
              ", Ann!\n");
    EXPECT_TRUE(h.declined.empty());
    EXPECT_EQ(h.uses(), 0u);
  }
  {
    // A line is printed when a name's value is delivered, so without a name parser the greeting
    // alone produces nothing.
    SCOPED_TRACE("no name parser");
    value_parser s;
    probe h;
    h.greeting_parser(s);
    EXPECT_EQ(run(h, "<hello><greeting>Hi</greeting><name>Ann</name></hello>"),
              "");
    EXPECT_TRUE(h.declined.empty());
  }
  {
    SCOPED_TRACE("no parsers, other child declined");
    probe h;
    EXPECT_EQ(run(h, "<hello><name>Ann</name><other></other>"
                     "<urn:x#name></urn:x#name></hello>"),
              "");
    // The plain <name> is missing from the list because it is recognised even with no parser set;
    // the same local name in a namespace is not.
    EXPECT_EQ(h.declined,
              (std::vector<std::string>{"start other", "end other",
                                        "start urn:x#name", "end urn:x#name"}));
  }
}

// Restores a stream's format flags at the end of a scope.
class keep_flags {
public:
  explicit keep_flags(std::ostream& os) : os_(os), flags_(os.flags()) {}
  ~keep_flags() { os_.flags(flags_); }
  keep_flags(const keep_flags&) = delete;
  keep_flags& operator=(const keep_flags&) = delete;

private:
  std::ostream& os_;
  std::ios_base::fmtflags flags_;
};

// Records how the bytes reach the stream buffer: each bulk write, each
// single character and each flush (consecutive flushes count once).
class call_log : public std::streambuf {
public:
  std::vector<std::string> calls;

protected:
  // Returning n reports the whole block as accepted; a smaller count would make the stream treat
  // the write as failed.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    calls.push_back("write " + std::string(s, static_cast<std::size_t>(n)));
    return n;
  }

  // No put area is ever set, so each single character written to the buffer ends up here instead
  // of being stored unseen.
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      calls.push_back("put " + std::string(1, traits_type::to_char_type(c)));
    // not_eof() turns an eof argument into some other value, because returning eof would signal
    // failure.
    return traits_type::not_eof(c);
  }

  int sync() override {
    if (calls.empty() || calls.back() != "flush")
      calls.push_back("flush");
    return 0;
  }
};

TEST(HelloParser, EachLineIsOneWriteThenFlushed) {
  value_parser s;
  probe h;
  h.greeting_parser(s);
  h.name_parser(s);

  // Without unitbuf only the parser's own flush reaches the buffer.
  call_log out;
  {
    // The block ends before the expectation, so std::cerr is back on its own buffer by the time a
    // failure could be reported.
    redirect_cerr guard(&out);
    keep_flags flags(std::cerr);
    std::cerr.unsetf(std::ios_base::unitbuf);
    // Wired by hand because run() would redirect std::cerr to its own string stream and the log
    // would see nothing.
    document<char> doc(h, "", "hello");
    feed(doc, "<hello><greeting>Hi</greeting><name>Ann</name>"
              "<name>Bo</name></hello>");
  }
  // A line put together from several insertions would show up as several entries, and one flush at
  // the end of the document as a missing "flush" between the lines.
  EXPECT_EQ(out.calls, (std::vector<std::string>{"write Hi, Ann!\n", "flush",
                                                 "write Hi, Bo!\n", "flush"}));
}

TEST(HelloParser, LongLinesArriveWhole) {
  // Line lengths around and well beyond a typical composition buffer.
  for (std::size_t size : {5, 255, 256, 257, 4000}) {
    SCOPED_TRACE("line of " + std::to_string(size));
    // The separator ", ", the "!" and the newline take 4 characters, and greeting and name share
    // the rest: size 257 gives 126 and 127, and size 5 gives an empty greeting and one "n".
    std::string greeting((size - 4) / 2, 'g');
    std::string name(size - 4 - greeting.size(), 'n');
    value_parser s;
    probe h;
    h.greeting_parser(s);
    h.name_parser(s);
    // The name is sent twice so that the second line shows whether anything of the first long one
    // was left behind.
    std::string out =
        run(h, "<hello><greeting>" + greeting + "</greeting><name>" + name +
                   "</name><name>" + name + "</name></hello>");
    std::string line = greeting + ", " + name + "!\n";
    // Checks the length arithmetic first; if it were off, the sizes meant to be tested would not
    // be the ones used.
    ASSERT_EQ(line.size(), size);
    EXPECT_EQ(out, line + line);
  }
}

} // namespace
