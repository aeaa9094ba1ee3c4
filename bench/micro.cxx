// Microbenchmarks of the runtime's hot paths: the event path from
// document<char> through the hello skeleton and the string parser, next to
// the same events handled by hand (no XML library involved, the lines going
// to a null stream buffer), ro_string comparison, both transcode forms and
// the event router's conversion into a kept buffer next to the library's
// XMLString::transcode, the value parsers of numbers and
// booleans next to std::from_chars and strtod on the same texts, and an
// order's total in decimal arithmetic next to the same in cents.

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cxx/parser/decimal.hxx>
#include <cxx/parser/document.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/xml/bits/literals.hxx>
#include <cxx/xml/transcode-buffer.hxx>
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

// The events of one hello document of n names: the root with its two
// attributes, then per name the whitespace before it, its start tag, its
// text and its end tag.
class hello_events {
public:
  explicit hello_events(std::size_t n) : text_(names(n)) {}

  void feed(zemro::cxx::parser::event_consumer<char>& c) const {
    c.start_element(none_, hello_);
    c.attribute(xmlns_, nsl_, xsi_);
    c.attribute(xsi_, loc_, xsd_);
    c.characters(ws_);
    c.start_element(none_, greeting_);
    c.characters(hi_);
    c.end_element(none_, greeting_);
    for (const std::string& t : text_) {
      c.characters(ws_);
      c.start_element(none_, name_);
      c.characters(t);
      c.end_element(none_, name_);
    }
    c.characters(ws_);
    c.end_element(none_, hello_);
  }

  std::size_t size() const { return text_.size(); }

private:
  std::vector<std::string> text_;
  const std::string none_, hello_{"hello"}, greeting_{"greeting"},
      name_{"name"}, ws_{"\n  "}, hi_{"Hello"},
      xsi_{zemro::cxx::xml::bits::xsi_namespace<char>()},
      xmlns_{zemro::cxx::xml::bits::xmlns_namespace<char>()}, nsl_{"xsi"},
      loc_{"noNamespaceSchemaLocation"}, xsd_{"hello.xsd"};
};

// The runtime's path: document<char>, the hello skeleton, the string parser.
void event_path(benchmark::State& state) {
  hello_events events(static_cast<std::size_t>(state.range(0)));
  cerr_to_null quiet;
  zemro::cxx::parser::non_validating::string<char> string_p;
  hello_parser hello_p;
  hello_p.greeting_parser(string_p);
  hello_p.name_parser(string_p);
  for (auto _ : state) {
    zemro::cxx::parser::document<char> doc(hello_p, "", "hello");
    events.feed(doc);
  }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * events.size()));
}
BENCHMARK(event_path)->Arg(1000);

// The same events handled by hand, the way the baseline program handles
// them: a depth count, the open child, buffers reused from element to
// element, the same line written and flushed. The difference to event_path
// is what the runtime's dispatch and value hand-over cost per name.
class handwritten : public zemro::cxx::parser::event_consumer<char> {
public:
  void start_element(const ro_string<char>& ns,
                     const ro_string<char>& name) override {
    std::size_t d = depth_++;
    if (d == 0) {
      if (!(name == "hello" && ns.empty()))
        throw std::runtime_error("expected element 'hello'");
    } else if (d == 1) {
      child_ = none;
      if (ns.empty()) {
        if (name == "greeting")
          child_ = greeting;
        else if (name == "name")
          child_ = name_child;
      }
      text_.clear();
    }
  }

  void end_element(const ro_string<char>&, const ro_string<char>&) override {
    if (--depth_ != 1 || child_ == none)
      return;
    if (child_ == greeting) {
      greeting_ = text_;
    } else {
      line_.clear();
      line_ += greeting_;
      line_ += ", ";
      line_ += text_;
      line_ += "!\n";
      std::cerr.write(line_.data(), static_cast<std::streamsize>(line_.size()));
      std::cerr.flush();
    }
    child_ = none;
  }

  void attribute(const ro_string<char>&, const ro_string<char>&,
                 const ro_string<char>&) override {}

  void characters(const ro_string<char>& text) override {
    if (depth_ >= 2 && child_ != none)
      text_.append(text.data(), text.size());
  }

private:
  enum child { none, greeting, name_child };
  std::size_t depth_ = 0;
  child child_ = none;
  std::string text_;
  std::string greeting_;
  std::string line_;
};

void handwritten_path(benchmark::State& state) {
  hello_events events(static_cast<std::size_t>(state.range(0)));
  cerr_to_null quiet;
  handwritten h;
  for (auto _ : state)
    events.feed(h);
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * events.size()));
}
BENCHMARK(handwritten_path)->Arg(1000);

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

// The event router's form: counted text converted into a buffer it keeps,
// read in place.
void transcode_into_buffer(benchmark::State& state) {
  std::u16string s = utf16(static_cast<std::size_t>(state.range(0)));
  std::size_t n = static_cast<std::size_t>(state.range(0));
  zemro::cxx::xml::transcode_buffer<char> buffer;
  for (auto _ : state) {
    zemro::cxx::xml::transcoded<char> t(s.c_str(), n, buffer);
    benchmark::DoNotOptimize(t.data());
  }
}
BENCHMARK(transcode_into_buffer)->Arg(8)->Arg(64)->Arg(1024);

// Texts of numbers of 1 to 10 digits, some signed, and of decimals and
// doubles with fractions and exponents: the inputs of the value-parser
// rows and of the library calls next to them.
std::vector<std::string> int_texts() {
  std::vector<std::string> r;
  std::uint32_t x = 54321;
  for (std::size_t i = 0; i < 1000; ++i) {
    x = x * 1103515245u + 12345u;
    std::string t = std::to_string((x >> 4) % (1u << (1 + i % 27)));
    r.push_back(i % 3 == 0 ? "-" + t : t);
  }
  return r;
}

std::vector<std::string> double_texts() {
  std::vector<std::string> r;
  std::uint32_t x = 999;
  for (std::size_t i = 0; i < 1000; ++i) {
    x = x * 1103515245u + 12345u;
    std::string t =
        std::to_string(x % 100000) + "." + std::to_string(x / 100000 % 1000);
    if (i % 4 == 0)
      t += "e" + std::to_string(static_cast<int>(i % 40) - 20);
    r.push_back(t);
  }
  return r;
}

// One value through the parser protocol, as an element's text arrives.
template <typename P>
auto parse_value(P& p, const ro_string<char>& text) {
  p.pre();
  p._pre_impl();
  p._characters(text);
  p._post_impl();
  return p.post();
}

template <typename P>
void value_parser_row(benchmark::State& state,
                      const std::vector<std::string>& texts) {
  P p;
  for (auto _ : state)
    for (const std::string& t : texts) {
      auto v = parse_value(p, ro_string<char>(t));
      benchmark::DoNotOptimize(v);
    }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * texts.size()));
}

void value_int(benchmark::State& state) {
  value_parser_row<xml_schema::int_>(state, int_texts());
}
BENCHMARK(value_int);

void from_chars_int(benchmark::State& state) {
  std::vector<std::string> texts = int_texts();
  for (auto _ : state)
    for (const std::string& t : texts) {
      int v = 0;
      std::from_chars(t.data(), t.data() + t.size(), v);
      benchmark::DoNotOptimize(v);
    }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(from_chars_int);

void value_long(benchmark::State& state) {
  value_parser_row<xml_schema::long_>(state, int_texts());
}
BENCHMARK(value_long);

void value_double(benchmark::State& state) {
  value_parser_row<xml_schema::double_>(state, double_texts());
}
BENCHMARK(value_double);

void from_chars_double(benchmark::State& state) {
  std::vector<std::string> texts = double_texts();
  for (auto _ : state)
    for (const std::string& t : texts) {
      double v = 0;
      std::from_chars(t.data(), t.data() + t.size(), v);
      benchmark::DoNotOptimize(v);
    }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(from_chars_double);

void strtod_double(benchmark::State& state) {
  std::vector<std::string> texts = double_texts();
  for (auto _ : state)
    for (const std::string& t : texts) {
      double v = std::strtod(t.c_str(), nullptr);
      benchmark::DoNotOptimize(v);
    }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(strtod_double);

void value_decimal(benchmark::State& state) {
  std::vector<std::string> texts = double_texts();
  for (std::string& t : texts)
    t = t.substr(0, t.find('e'));
  value_parser_row<xml_schema::decimal>(state, texts);
}
BENCHMARK(value_decimal);

void value_boolean(benchmark::State& state) {
  value_parser_row<xml_schema::boolean>(
      state, std::vector<std::string>{"true", "false", "1", "0"});
}
BENCHMARK(value_boolean);

// The lines of bench/order-documents' orders: prices of 1.00 to 90.99,
// quantities of 1 to 7.
struct order_line {
  zemro::cxx::parser::decimal price;
  long long qty;
};

std::vector<order_line> order_lines() {
  xml_schema::decimal p;
  std::vector<order_line> r;
  for (int i = 0; i < 1000; ++i) {
    std::string t = std::to_string(i % 90 + 1) + "." +
                    std::to_string(i % 100 / 10) + std::to_string(i % 10);
    r.push_back({parse_value(p, ro_string<char>(t)), i % 7 + 1});
  }
  return r;
}

// The total as the order example on objects sums it: price * qty, +=.
void decimal_total(benchmark::State& state) {
  std::vector<order_line> lines = order_lines();
  for (auto _ : state) {
    zemro::cxx::parser::decimal total;
    for (const order_line& l : lines)
      total += l.price * l.qty;
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(decimal_total);

// The same in cents, as the callback example sums it.
void cents_total(benchmark::State& state) {
  std::vector<order_line> lines = order_lines();
  for (auto _ : state) {
    long long total = 0;
    for (const order_line& l : lines)
      total += l.qty * l.price.scaled<long long>(2);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(cents_total);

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
