#ifndef ZEMRO_SKEL_TREE_CHECKS_PRINT_HXX
#define ZEMRO_SKEL_TREE_CHECKS_PRINT_HXX

// Print implementations of the skeletons for tree-checks.xsd, written by
// zemro-skel: each class prints, indented by depth, everything its skeleton
// receives.

#ifndef ZEMRO_SKEL_PRINT_SUPPORT
#define ZEMRO_SKEL_PRINT_SUPPORT

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <cxx/parser/date-time-values.hxx>
#include <cxx/parser/decimal.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/qname.hxx>
#include <cxx/parser/ro-string.hxx>

// Shared by every print header: how each value type prints, the context
// the print classes of one document write through, and how the driver
// names a schema file of its command line to the parser.
namespace _zemro_print {

// Text on one line: the backslash and every byte below 0x20 escaped.
inline void write(std::ostream& o, const std::string& s) {
  const char digits[] = "0123456789abcdef";
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    if (c == '\\')
      o << '\\' << '\\';
    else if (c == '\n')
      o << '\\' << 'n';
    else if (c == '\t')
      o << '\\' << 't';
    else if (c == '\r')
      o << '\\' << 'r';
    else if (u < 0x20)
      o << '\\' << 'x' << digits[u >> 4] << digits[u & 15U];
    else
      o << c;
  }
}

// Integers as their operator<< writes them, and the runtime's value types
// (decimals, QNames, dates, times, durations) in the canonical forms that
// their own operator<< writes.
template <typename T>
void write(std::ostream& o, const T& v) {
  o << v;
}

inline void write(std::ostream& o, bool v) { o << (v ? "true" : "false"); }

inline void write(std::ostream& o, signed char v) { o << static_cast<int>(v); }

inline void write(std::ostream& o, unsigned char v) {
  o << static_cast<unsigned int>(v);
}

inline double read_back(const std::string& s, double) {
  return std::strtod(s.c_str(), nullptr);
}

inline float read_back(const std::string& s, float) {
  return std::strtof(s.c_str(), nullptr);
}

// The fewest significant digits that read back as the same value; INF,
// -INF and NaN as XML Schema writes them.
template <typename T>
void write_float(std::ostream& o, T v) {
  if (std::isnan(v)) {
    o << "NaN";
    return;
  }
  if (std::isinf(v)) {
    o << (v < 0 ? "-INF" : "INF");
    return;
  }
  std::string s;
  for (int p = 1; p <= std::numeric_limits<T>::max_digits10; ++p) {
    std::ostringstream t;
    t.imbue(std::locale::classic());
    t.precision(p);
    t << v;
    s = t.str();
    if (read_back(s, v) == v)
      break;
  }
  o << s;
}

inline void write(std::ostream& o, float v) { write_float(o, v); }

inline void write(std::ostream& o, double v) { write_float(o, v); }

// The location to validate against for the schema file at path, a
// relative path taken against the current folder as any file on a command
// line is; empty when the file cannot be opened, which the XML library
// would only warn about before going on without the schema. A path with
// white space becomes a file: URI with it escaped, since the library
// splits a list of namespaced locations at white space.
inline std::string schema_file_location(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec || std::filesystem::is_directory(p, ec) || !std::ifstream(p))
    return std::string();
  std::string s = p.string();
  if (s.find_first_of(" \t\n\r") == std::string::npos)
    return s;
  const char digits[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '%' ||
        c == '#' || c == '?')
      uri += {'%', digits[u >> 4], digits[u & 15U]};
    else
      uri += c;
  }
  return uri;
}

// List items separated by a space.
inline void write(std::ostream& o, const std::vector<std::string>& v) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0)
      o << ' ';
    write(o, v[i]);
  }
}

// Binary data in hexadecimal, upper case.
inline void write(std::ostream& o, const std::vector<unsigned char>& v) {
  const char digits[] = "0123456789ABCDEF";
  for (unsigned char c : v)
    o << digits[c >> 4] << digits[c & 15U];
}

class context;

// Serves the elements that reach no declared child: those of a wildcard,
// and the members a type derived with xsi:type adds. It prints them with
// everything inside them, serving their descendants itself.
class any_element : public virtual zemro::cxx::parser::parser<void, char>,
                    public virtual zemro::cxx::parser::non_validating::
                        complex_content<char> {
public:
  explicit any_element(context& c) : c_(c) {}

  void pre() override;
  void post() override;

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
                           const zemro::cxx::parser::ro_string<char>& n) override;
  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
                         const zemro::cxx::parser::ro_string<char>& n) override;
  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
                       const zemro::cxx::parser::ro_string<char>& n,
                       const zemro::cxx::parser::ro_string<char>& v) override;
  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override;

private:
  context& c_;
};

// Where the print classes of one document write: the output, the depth of
// the open elements, each line indented by two spaces per level, and the
// text gathered since the last child, printed when the next child starts
// or the element ends unless it is all white space.
class context {
public:
  explicit context(std::ostream& out) : out_(out), depth_(0), any_(*this) {}

  // A new document starts: at the left margin, nothing gathered. A
  // document that failed leaves the depth and text it had reached.
  void reset() {
    depth_ = 0;
    name_.clear();
    text_.clear();
  }

  // The name that the next element of complex type prints when its parser
  // starts: {ns}name for an element in a namespace, with " (any)" after it
  // for one that reaches the wildcard printer.
  void root(const char* n) { name_ = n; }

  void name(const zemro::cxx::parser::ro_string<char>& n) {
    name_.assign(n.data(), n.size());
  }

  void name(const zemro::cxx::parser::ro_string<char>& ns,
            const zemro::cxx::parser::ro_string<char>& n, bool any) {
    name_.clear();
    if (ns.size() != 0) {
      name_ += '{';
      name_.append(ns.data(), ns.size());
      name_ += '}';
    }
    name_.append(n.data(), n.size());
    if (any)
      name_ += " (any)";
  }

  // An element of complex type starts: its name, and its content one
  // level deeper.
  void open() {
    indent();
    out_ << name_ << '\n';
    ++depth_;
  }

  void close() {
    flush_text();
    --depth_;
  }

  // A nil element (xsi:nil true) of simple type: "label (nil)", which no
  // value line looks like.
  void nil(const char* label) {
    flush_text();
    indent();
    out_ << label << " (nil)\n";
  }

  // A nil element of complex type, which open() started: "(nil)" inside
  // it, which ends it.
  void nil() {
    flush_text();
    indent();
    out_ << "(nil)\n";
    --depth_;
  }

  // label: value on a line of its own.
  template <typename T>
  void value(const char* label, const T& v) {
    flush_text();
    indent();
    out_ << label << ": ";
    write(out_, v);
    out_ << '\n';
  }

  // label: the items of a list, separated by a space.
  template <typename T>
  void list(const char* label, const std::vector<T>& v) {
    flush_text();
    indent();
    out_ << label << ": ";
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i > 0)
        out_ << ' ';
      write(out_, v[i]);
    }
    out_ << '\n';
  }

  // An attribute that no declaration of the element's type names.
  void any_attribute(const zemro::cxx::parser::ro_string<char>& ns,
                     const zemro::cxx::parser::ro_string<char>& n,
                     const zemro::cxx::parser::ro_string<char>& v,
                     bool any) {
    name(ns, n, any);
    indent();
    out_ << '@' << name_ << ": ";
    write(out_, std::string(v));
    out_ << '\n';
  }

  void text(const zemro::cxx::parser::ro_string<char>& s) {
    text_.append(s.data(), s.size());
  }

  void flush_text() {
    if (text_.find_first_not_of(" \t\r\n") != std::string::npos) {
      indent();
      out_ << "#text: ";
      write(out_, text_);
      out_ << '\n';
    }
    text_.clear();
  }

  // An element that no declared child stands for: the wildcard printer
  // serves it, chosen in s, the state of the element that holds it.
  bool start_any(
      zemro::cxx::parser::non_validating::complex_content<char>::state& s,
      const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) {
    name(ns, n, true);
    s.parser_ = &any_;
    any_.pre();
    return true;
  }

  bool end_any() {
    any_.post();
    return true;
  }

  any_element& any() { return any_; }

private:
  void indent() {
    for (std::size_t i = 0; i < depth_; ++i)
      out_ << ' ' << ' ';
  }

  std::ostream& out_;
  std::size_t depth_;
  std::string name_;
  std::string text_;
  any_element any_;
};

inline void any_element::pre() { c_.open(); }

inline void any_element::post() { c_.close(); }

inline bool
any_element::_start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
                                 const zemro::cxx::parser::ro_string<char>& n) {
  c_.flush_text();
  c_.name(ns, n, false);
  this->context_.top().parser_ = this;
  pre();
  return true;
}

inline bool any_element::_end_element_impl(
    const zemro::cxx::parser::ro_string<char>&,
    const zemro::cxx::parser::ro_string<char>&) {
  post();
  return true;
}

inline bool
any_element::_attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
                             const zemro::cxx::parser::ro_string<char>& n,
                             const zemro::cxx::parser::ro_string<char>& v) {
  c_.any_attribute(ns, n, v, false);
  return true;
}

inline bool
any_element::_characters_impl(const zemro::cxx::parser::ro_string<char>& s) {
  c_.text(s);
  return true;
}

} // namespace _zemro_print

#endif // ZEMRO_SKEL_PRINT_SUPPORT

#include "tree-checks-skeleton.hxx"

namespace checked_home {

// Prints every element of the anonymous type of element 'home' that it serves:
// the element's name when it starts, its attributes (@name: value), the values
// of its children of simple type (name: value), its own value (#value: value)
// and text (#text: text), and what reaches the wildcard hooks, marked (any).
class home_type_print : public ::checked_home::home_type<void, std::string, std::string, std::string, std::string, std::string, std::string, std::string> {
public:
  [[gnu::noinline]] explicit home_type_print(::_zemro_print::context& out)
      : _zemro_out_(out) {}
  [[gnu::noinline]] ~home_type_print() override = default;

  void pre() override { _zemro_out_.open(); }
  void post() override { _zemro_out_.close(); }

  void cat(const std::string& v) override {
    _zemro_out_.value("cat", v);
  }

  void dog(const std::string& v) override {
    _zemro_out_.value("dog", v);
  }

  void room(const std::string& v) override {
    _zemro_out_.value("room", v);
  }

  void owner(const std::string& v) override {
    _zemro_out_.value("owner", v);
  }

  void tenant(const std::string& v) override {
    _zemro_out_.value("tenant", v);
  }

  void key(const std::string& v) override {
    _zemro_out_.value("key", v);
  }

  void code(const std::string& v) override {
    _zemro_out_.value("code", v);
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    _zemro_out_.flush_text();
    _zemro_out_.name(n);
    if (_zemro_layer::_start_element_impl(ns, n))
      return true;
    return _zemro_out_.start_any(this->context_.top(), ns, n);
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    if (_zemro_layer::_end_element_impl(ns, n))
      return true;
    return _zemro_out_.end_any();
  }

  void _any_characters(const zemro::cxx::parser::ro_string<char>& s) override {
    _zemro_out_.text(s);
  }

  void _any_attribute(const zemro::cxx::parser::ro_string<char>& ns, const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    _zemro_out_.any_attribute(ns, n, v, true);
  }

private:
  using _zemro_layer = ::checked_home::_zemro_home_type::home_type<std::string, std::string, std::string, std::string, std::string, std::string, std::string>;

  ::_zemro_print::context& _zemro_out_;
};

} // namespace checked_home

#endif // ZEMRO_SKEL_TREE_CHECKS_PRINT_HXX
