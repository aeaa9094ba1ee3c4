// The translation to RE2 against the XML library's own engine: every
// pattern facet of the real schemas in the suite, and a pattern for each
// construct, each matched by both engines over a corpus of strings made
// from the pattern itself, from its type's enumeration values and from
// mutations of those. Both engines must agree on every string.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/util/regx/RegularExpression.hpp>

#include <gtest/gtest.h>

#include <cxx/parser/validating/code-point-set.hxx>
#include <cxx/parser/validating/pattern-tree.hxx>
#include <cxx/parser/validating/pattern.hxx>

namespace {

namespace fs = std::filesystem;
using zemro::cxx::parser::validating::code_point_set;
using zemro::cxx::parser::validating::parse_pattern;
using zemro::cxx::parser::validating::pattern;
using zemro::cxx::parser::validating::pattern_node;
using zemro::cxx::parser::validating::unicode_sets::append_utf8;

// Code points from UTF-8, and back, and to the XML library's UTF-16.
std::u32string code_points(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    out += zemro::cxx::parser::validating::unicode_sets::decode_utf8(&s[i]);
    i += n;
  }
  return out;
}

std::string utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s)
    append_utf8(out, c);
  return out;
}

std::u16string utf16(const std::string& s) {
  std::u16string out;
  for (char32_t c : code_points(s)) {
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return out;
}

std::string utf8(const XMLCh* s) {
  std::u32string cps;
  for (; *s != 0; ++s) {
    char32_t c = *s;
    if (c >= 0xD800 && c < 0xDC00 && s[1] >= 0xDC00 && s[1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[1] - 0xDC00);
      ++s;
    }
    cps += c;
  }
  return utf8(cps);
}

// A string for a failure message: non-ASCII and controls as U+XXXX.
std::string shown(const std::string& s) {
  std::ostringstream os;
  os << '\'';
  for (char32_t c : code_points(s)) {
    if (c >= 0x20 && c < 0x7F)
      os << static_cast<char>(c);
    else
      os << "<U+" << std::hex << std::uppercase << static_cast<unsigned>(c)
         << std::dec << '>';
  }
  os << '\'';
  return os.str();
}

// A pattern facet as found, with the enumeration values beside it.
struct found_pattern {
  std::string value;
  std::string where;
  std::vector<std::string> enumerations;
};

const char* const xsd_namespace = "http://www.w3.org/2001/XMLSchema";

// The pattern and enumeration facets of a schema document, grouped by the
// element that holds them.
class facet_collector : public xercesc::DefaultHandler {
public:
  facet_collector(std::vector<found_pattern>& out, const std::string& file)
      : out_(out), file_(file) {}

  void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh*,
                    const xercesc::Attributes& attributes) override {
    ++depth_;
    if (utf8(uri) != xsd_namespace)
      return;
    std::string name = utf8(local);
    if (name != "pattern" && name != "enumeration")
      return;
    const XMLCh* value = attributes.getValue(u"value");
    if (value == nullptr)
      return;
    if (group_depth_ != depth_ - 1) {
      flush();
      group_depth_ = depth_ - 1;
    }
    if (name == "pattern")
      patterns_.push_back(utf8(value));
    else
      enumerations_.push_back(utf8(value));
  }

  void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
    if (depth_ == group_depth_) {
      flush();
      group_depth_ = 0;
    }
    --depth_;
  }

  void endDocument() override { flush(); }

  void fatalError(const xercesc::SAXParseException& e) override { throw e; }

private:
  void flush() {
    for (const std::string& p : patterns_)
      out_.push_back({p, file_, enumerations_});
    patterns_.clear();
    enumerations_.clear();
  }

  std::vector<found_pattern>& out_;
  std::string file_;
  std::size_t depth_ = 0;
  std::size_t group_depth_ = 0;
  std::vector<std::string> patterns_;
  std::vector<std::string> enumerations_;
};

struct xerces_scope {
  xerces_scope() { xercesc::XMLPlatformUtils::Initialize(); }
  ~xerces_scope() { xercesc::XMLPlatformUtils::Terminate(); }
  xerces_scope(const xerces_scope&) = delete;
  xerces_scope& operator=(const xerces_scope&) = delete;
};

void collect(const fs::path& file, std::vector<found_pattern>& out) {
  std::unique_ptr<xercesc::SAX2XMLReader> reader(
      xercesc::XMLReaderFactory::createXMLReader());
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
  facet_collector handler(out, file.filename().string());
  reader->setContentHandler(&handler);
  reader->setErrorHandler(&handler);
  reader->parse(file.c_str());
}

// The schema files of the suite's real schemas and of tests/skel/cases.
std::vector<fs::path> schema_files() {
  std::vector<fs::path> files;
  auto add_dir = [&files](const fs::path& dir, bool recursive) {
    if (recursive) {
      for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().extension() == ".xsd")
          files.push_back(e.path());
    } else {
      for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".xsd")
          files.push_back(e.path());
    }
  };
  const fs::path xs = ZEMRO_XMLSCHEMA_SCHEMAS;
  for (const char* sub : {"XHTML", "WSDL", "XLINK", "XML"})
    add_dir(xs / sub, true);
  add_dir(ZEMRO_DOCBOOK_SCHEMAS, true);
  add_dir(ZEMRO_SAML_SCHEMAS, true);
  add_dir(ZEMRO_XMLTOOLING_SCHEMAS, true);
  add_dir(ZEMRO_SKEL_CASES, false);
  std::sort(files.begin(), files.end());
  return files;
}

// A pattern for each construct, beyond what the real schemas use.
const char* const construct_patterns[] = {
    "abc",
    "^a$",
    "",
    "a|bc|",
    "(ab|c)d",
    "x(a|b)*y",
    "a?b*c+",
    "a{2}b{2,}c{1,3}",
    "(ab){0,2}",
    "[0-9]{3}-[0-9]{4}",
    ".",
    ".*x",
    R"(\n\r\t\\\|\.\-\^\?\*\+\{\}\(\)\[\])",
    R"(\s\S)",
    R"(\d+\D)",
    R"(\w+\W)",
    R"(\i\c*)",
    R"(\I\C)",
    R"(\p{Lu}\p{Ll}+)",
    R"(\p{L}\p{M}*\p{N}?)",
    R"(\p{P}\p{S}\p{Z})",
    R"(\P{L}+)",
    R"(\p{Nd}\p{No})",
    R"(\p{Cc}|\p{Co})",
    R"(\p{IsBasicLatin}+)",
    R"(\p{IsLatin-1Supplement}\p{IsGreek})",
    R"(\P{IsBasicLatin})",
    "[a-cx]",
    "[-a]",
    "[a-]",
    "[^a-c]",
    "[^-]",
    R"([\d\s])",
    R"([\w-])",
    R"([^\w])",
    R"([\p{Lu}\d]+)",
    "[a-z-[aeiou]]+",
    "[a-z-[aeiou-[u]]]",
    "[^a-z-[0-9]]",
    R"([\i-[:]][\c-[:]]*)",
    R"([\p{L}-[\p{Lu}]])",
    "[\xC3\xA0-\xC3\xBF]+",
    "\xE4\xB8\xAD+",
};

// Where the XML library departs from the recommendation: each rule names
// the pattern and value shapes it applies to and the engine's answer
// there. A disagreement outside them fails.
struct known_difference {
  const char* rule;
  bool (*applies)(const std::string& pattern, const std::u32string& value,
                  bool xerces_matches);
};

// Whether the XML library's \\i or \\c and ours disagree on c.
bool name_classes_differ(char32_t c) {
  namespace sets = zemro::cxx::parser::validating::unicode_sets;
  std::u16string v = utf16(utf8(std::u32string(1, c)));
  xercesc::RegularExpression start(u"\\i", u"X");
  xercesc::RegularExpression name(u"\\c", u"X");
  return start.matches(v.c_str()) != sets::name_start().contains(c) ||
         name.matches(v.c_str()) != sets::name_char().contains(c);
}

bool has_any(const std::string& s, std::initializer_list<const char*> parts) {
  for (const char* p : parts)
    if (s.find(p) != std::string::npos)
      return true;
  return false;
}

const known_difference known_differences[] = {
    {"The XML library puts no code point beyond U+FFFF in a category or "
     "block, nor in \\i or \\c, and counts every one of them in \\w.",
     [](const std::string& p, const std::u32string& v, bool) {
       return has_any(p, {"\\p", "\\P", "\\w", "\\W", "\\d", "\\D", "\\i",
                          "\\I", "\\c", "\\C"}) &&
              std::any_of(v.begin(), v.end(),
                          [](char32_t c) { return c > 0xFFFF; });
     }},
    {"\\i and \\c are XML 1.0's NameStartChar and NameChar here; the XML "
     "library keeps XML 1.0's older Letter tables, without U+037F for "
     "one: the value holds a character on which the two disagree.",
     [](const std::string& p, const std::u32string& v, bool) {
       return has_any(p, {"\\i", "\\I", "\\c", "\\C"}) &&
              std::any_of(v.begin(), v.end(),
                          [](char32_t c) { return name_classes_differ(c); });
     }},
    {"A * or + on a character class followed by a negated class gives the "
     "XML library's engine no characters back: [0-9]*[^,] fails on 11.",
     [](const std::string& p, const std::u32string&, bool xerces_matches) {
       return !xerces_matches && has_any(p, {"*[^", "+[^"});
     }},
};

const char* known(const std::string& p, const std::u32string& v,
                  bool xerces_matches) {
  for (const known_difference& k : known_differences)
    if (k.applies(p, v, xerces_matches))
      return k.rule;
  return nullptr;
}

// Strings that a pattern's tree matches, and near misses.
class corpus_builder {
public:
  static constexpr std::size_t per_node = 12;

  std::vector<std::u32string> samples(const pattern_node& n) {
    std::vector<std::u32string> out;
    switch (n.kind) {
    case pattern_node::chars:
      for (char32_t c : members(n.set))
        out.push_back(std::u32string(1, c));
      break;
    case pattern_node::sequence: {
      out.push_back(U"");
      // Each child's variants appear at least once, side by side.
      for (const pattern_node& c : n.children) {
        std::vector<std::u32string> parts = samples(c);
        if (parts.empty())
          return {};
        std::vector<std::u32string> next;
        std::size_t count =
            std::min(per_node, std::max(out.size(), parts.size()));
        for (std::size_t i = 0; i < count; ++i)
          next.push_back(out[i % out.size()] + parts[i % parts.size()]);
        out = std::move(next);
      }
      break;
    }
    case pattern_node::branches:
      for (const pattern_node& c : n.children)
        for (std::u32string& s : samples(c))
          if (out.size() < per_node)
            out.push_back(std::move(s));
      break;
    case pattern_node::repeat: {
      std::vector<std::u32string> parts = samples(n.children.front());
      std::set<unsigned> counts = {n.min, n.min + 1, n.min + 3};
      if (n.min > 0)
        counts.insert(n.min - 1);
      if (n.max != pattern_node::unbounded) {
        counts.insert(n.max);
        counts.insert(n.max + 1);
        if (n.max > 0)
          counts.insert(n.max - 1);
      }
      for (unsigned k : counts) {
        std::u32string s;
        for (unsigned i = 0; i < k && !parts.empty(); ++i)
          s += parts[i % parts.size()];
        out.push_back(s);
      }
      break;
    }
    }
    return out;
  }

private:
  // Some characters of a set that XML allows in a document: the ends of
  // its first and last ranges, of a middle one, an ASCII letter or digit
  // and a non-ASCII one.
  static std::vector<char32_t> members(const code_point_set& set) {
    code_point_set xml(0x9, 0xA);
    xml.add(0xD, 0xD);
    xml.add(0x20, 0xD7FF);
    xml.add(0xE000, 0xFFFD);
    xml.add(0x10000, 0x10FFFF);
    const code_point_set allowed = set.intersection(xml);
    const auto& r = allowed.ranges();
    std::set<char32_t> picked;
    if (r.empty())
      return {};
    picked.insert(r.front().first);
    picked.insert(r.front().second);
    picked.insert(r[r.size() / 2].first);
    picked.insert(r.back().second);
    for (char32_t c : {U'a', U'Z', U'5', U'\u00E9', U'\u4E2D'})
      if (set.contains(c))
        picked.insert(c);
    return {picked.begin(), picked.end()};
  }
};

// A string and its mutations: a letter appended, each character dropped,
// doubled, swapped with the next and replaced by a non-ASCII one or by one
// that patterns treat apart (a few positions of a long string).
void add_with_mutations(const std::u32string& s,
                        std::set<std::u32string>& out) {
  out.insert(s);
  out.insert(s + U'a');
  std::vector<std::size_t> at;
  if (s.size() <= 24) {
    for (std::size_t i = 0; i < s.size(); ++i)
      at.push_back(i);
  } else {
    at = {0, s.size() / 2, s.size() - 1};
  }
  for (std::size_t i : at) {
    out.insert(s.substr(0, i) + s.substr(i + 1));
    out.insert(s.substr(0, i + 1) + s.substr(i));
    if (i + 1 < s.size()) {
      std::u32string t = s;
      std::swap(t[i], t[i + 1]);
      out.insert(t);
    }
    for (char32_t c : {U'\u00E9', U'\u4E2D', U'\n', U'\r', U' ', U'-'}) {
      std::u32string t = s;
      t[i] = c;
      out.insert(t);
    }
  }
}

// Patterns the recommendation allows and the XML library rejects.
const char* const xerces_rejects[] = {
    // A dash first in a negated group: the group after ^ is a positive one,
    // where a dash may come first.
    "[^-]",
};

bool rejected_by_xerces(const std::string& p) {
  for (const char* r : xerces_rejects)
    if (p == r)
      return true;
  return false;
}

struct comparison {
  std::size_t strings = 0;
  std::size_t matched = 0;
  std::size_t known = 0; // disagreements a known difference explains
};

// Both engines over the corpus of one pattern; each disagreement fails
// with the pattern and the string.
comparison compare(const std::string& xsd, const std::string& where,
                   const std::vector<std::string>& extra) {
  comparison result;
  pattern ours(xsd);
  std::u16string xsd16 = utf16(xsd);
  std::unique_ptr<xercesc::RegularExpression> made;
  try {
    made = std::make_unique<xercesc::RegularExpression>(xsd16.c_str(), u"X");
  } catch (const xercesc::XMLException& e) {
    if (!rejected_by_xerces(xsd))
      ADD_FAILURE() << "the XML library rejects '" << xsd
                    << "': " << utf8(e.getMessage());
    return result;
  }
  const xercesc::RegularExpression& theirs = *made;

  std::set<std::u32string> corpus;
  corpus_builder builder;
  for (const std::u32string& s : builder.samples(parse_pattern(xsd)))
    add_with_mutations(s, corpus);
  for (const std::string& e : extra)
    add_with_mutations(code_points(e), corpus);
  corpus.insert(U"");

  for (const std::u32string& s : corpus) {
    std::string value = utf8(s);
    std::u16string value16 = utf16(value);
    bool a = ours.matches(value);
    bool b = theirs.matches(value16.c_str());
    ++result.strings;
    result.matched += a ? 1 : 0;
    if (a == b)
      continue;
    if (known(xsd, s, b) != nullptr)
      ++result.known;
    else
      ADD_FAILURE() << "pattern '" << xsd << "' (" << where << ") on "
                    << shown(value) << ": RE2 " << (a ? "matches" : "fails")
                    << ", the XML library " << (b ? "matches" : "fails");
  }
  return result;
}

class xerces_differential : public ::testing::Test {
protected:
  xerces_scope xerces_;
};

TEST_F(xerces_differential, real_schemas_patterns) {
  std::vector<found_pattern> found;
  for (const fs::path& f : schema_files())
    collect(f, found);
  // The suite's schemas hold a handful of patterns; fewer means the walk
  // missed them.
  ASSERT_GE(found.size(), 6U);
  comparison all;
  for (const found_pattern& p : found) {
    SCOPED_TRACE(p.value);
    comparison c = compare(p.value, p.where, p.enumerations);
    all.strings += c.strings;
    all.known += c.known;
    // A corpus that both engines reject whole would show nothing.
    EXPECT_GT(c.matched, 0U) << p.value;
    EXPECT_LT(c.matched, c.strings) << p.value;
  }
  std::cout << found.size() << " patterns, " << all.strings << " strings, "
            << all.known << " known differences\n";
}

TEST_F(xerces_differential, constructs) {
  comparison all;
  for (const char* p : construct_patterns) {
    SCOPED_TRACE(p);
    comparison c = compare(p, "constructs", {});
    all.strings += c.strings;
    all.known += c.known;
    if (rejected_by_xerces(p))
      continue;
    EXPECT_GT(c.matched, 0U) << p;
    EXPECT_LT(c.matched, c.strings) << p;
  }
  std::cout << std::size(construct_patterns) << " patterns, " << all.strings
            << " strings, " << all.known << " known differences\n";
}

} // namespace
