// Microbenchmarks of the runtime's hot paths: the event path from
// document<char> through the hello skeleton and the string parser (no XML
// library involved, the lines going to a null stream buffer), ro_string
// comparison, and both transcode forms next to the library call they wrap.

#include <cstddef>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cxx/parser/document.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/xml/bits/literals.hxx>
#include <cxx/xml/transcode.hxx>

#include "hello-parser.hxx"

namespace {

using zemro::cxx::parser::ro_string;

// Swallows everything; std::cerr writes into it while a benchmark runs.
class null_buffer : public std::streambuf {
protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

class cerr_to_null {
public:
  cerr_to_null() : old_(std::cerr.rdbuf(&null_)) {}
  ~cerr_to_null() { std::cerr.rdbuf(old_); }

private:
  null_buffer null_;
  std::streambuf* old_;
};

// Names of 1 to 40 characters, the shape of the generated documents.
std::vector<std::string> names(std::size_t n) {
  std::vector<std::string> r;
  std::uint32_t x = 12345;
  for (std::size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    r.emplace_back(1 + (x >> 16) % 40, static_cast<char>('a' + i % 26));
  }
  return r;
}

// One hello document of state.range(0) names, fed as events: the root with
// its two attributes, then per name the whitespace before it, its start
// tag, its text and its end tag.
void event_path(benchmark::State& state) {
  std::size_t n = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> text = names(n);

  const std::string none, hello("hello"), greeting("greeting"), name("name"),
      ws("\n  "), hi("Hello"),
      xsi(zemro::cxx::xml::bits::xsi_namespace<char>()),
      xmlns(zemro::cxx::xml::bits::xmlns_namespace<char>()), nsl("xsi"),
      loc("noNamespaceSchemaLocation"), xsd("hello.xsd");

  cerr_to_null quiet;
  zemro::cxx::parser::non_validating::string<char> string_p;
  hello_parser hello_p;
  hello_p.greeting_parser(string_p);
  hello_p.name_parser(string_p);

  for (auto _ : state) {
    zemro::cxx::parser::document<char> doc(hello_p, none, hello);

    doc.start_element(none, hello);
    doc.attribute(xmlns, nsl, xsi);
    doc.attribute(xsi, loc, xsd);
    doc.characters(ws);
    doc.start_element(none, greeting);
    doc.characters(hi);
    doc.end_element(none, greeting);
    for (const std::string& t : text) {
      doc.characters(ws);
      doc.start_element(none, name);
      doc.characters(t);
      doc.end_element(none, name);
    }
    doc.characters(ws);
    doc.end_element(none, hello);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(event_path)->Arg(1000);

// The string parser alone over one element's text in state.range(0) chunks.
void string_parser(benchmark::State& state) {
  std::string chunk("some text of an element");
  zemro::cxx::parser::non_validating::string<char> p;
  ro_string<char> view(chunk);
  for (auto _ : state) {
    p.pre();
    p._pre_impl();
    for (std::int64_t i = 0; i < state.range(0); ++i)
      p._characters(view);
    p._post_impl();
    std::string v(p.post());
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(string_parser)->Arg(1)->Arg(4);

void ro_string_equal_literal(benchmark::State& state) {
  std::string s("name");
  ro_string<char> r(s);
  for (auto _ : state) {
    benchmark::DoNotOptimize(r);
    bool b = r == "name";
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(ro_string_equal_literal);

void ro_string_unequal_literal(benchmark::State& state) {
  std::string s("greeting");
  ro_string<char> r(s);
  for (auto _ : state) {
    benchmark::DoNotOptimize(r);
    bool b = r == "name";
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(ro_string_unequal_literal);

void ro_string_equal_string(benchmark::State& state) {
  std::string s("hello"), t("hello");
  ro_string<char> r(s);
  for (auto _ : state) {
    benchmark::DoNotOptimize(r);
    bool b = t == r;
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(ro_string_equal_string);

// A UTF-16 text of state.range(0) units, followed by more text so that the
// counted form has to cut it.
std::u16string utf16(std::size_t n) {
  std::u16string s;
  for (std::size_t i = 0; i < n + 16; ++i)
    s += static_cast<char16_t>(i % 7 == 3 ? 0x00e9 : 'a' + i % 26);
  return s;
}

void xmlstring_transcode(benchmark::State& state) {
  std::u16string s = utf16(static_cast<std::size_t>(state.range(0)));
  s.resize(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    char* p = xercesc::XMLString::transcode(s.c_str());
    benchmark::DoNotOptimize(p);
    xercesc::XMLString::release(&p);
  }
}
BENCHMARK(xmlstring_transcode)->Arg(8)->Arg(64)->Arg(1024);

void transcode_terminated(benchmark::State& state) {
  std::u16string s = utf16(static_cast<std::size_t>(state.range(0)));
  s.resize(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::string r(zemro::cxx::xml::transcode<char>(s.c_str()));
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(transcode_terminated)->Arg(8)->Arg(64)->Arg(1024);

void transcode_counted(benchmark::State& state) {
  std::u16string s = utf16(static_cast<std::size_t>(state.range(0)));
  std::size_t n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    std::string r(zemro::cxx::xml::transcode<char>(s.c_str(), n));
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(transcode_counted)->Arg(8)->Arg(64)->Arg(1024);

} // namespace

int main(int argc, char* argv[]) {
  xercesc::XMLPlatformUtils::Initialize();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  xercesc::XMLPlatformUtils::Terminate();
  return 0;
}
