/*
 * Works out, from Xerces-C's description of a simple type, literals that the type should refuse
 * and one that it should take. For a refusal the primitive's name is found first, then one pass
 * over the primitive's lexical rules and one over facets, patterns and enumeration append to the
 * same vector, so an empty result is normal. Nothing is validated against the type itself: values
 * are built by editing digits and characters of lexical strings. The only state kept between calls
 * is two constant tables.
 */
#include "broken-values.hxx"

#include <cstdlib>
#include <map>
#include <memory>

#include <xercesc/framework/psvi/XSFacet.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/regx/RegularExpression.hpp>

#include "xml-text.hxx"

namespace zemro_mutation {

namespace {

const XMLCh xsd[] = u"http://www.w3.org/2001/XMLSchema";

using xercesc::XSSimpleTypeDefinition;

// Finds built-in types only, as the name is looked up in the XML Schema namespace.
bool derives(XSSimpleTypeDefinition* type, const char16_t* name) {
  return type->derivedFrom(xsd, name);
}

// An empty result for a type without a primitive matches no table key and no name test, so callers
// need no null check of their own.
std::string primitive(XSSimpleTypeDefinition* type) {
  XSSimpleTypeDefinition* p = type->getPrimitiveType();
  return p == nullptr ? std::string() : utf8(p->getName());
}

// Integer types count too, since their primitive is decimal.
bool numeric(const std::string& p) {
  return p == "decimal" || p == "float" || p == "double";
}

std::vector<std::string> strings(xercesc::StringList* list) {
  std::vector<std::string> out;
  if (list != nullptr)
    for (XMLSize_t i = 0; i < list->size(); ++i)
      out.push_back(utf8(list->elementAt(i)));
  return out;
}

// What the primitive itself rejects.
void per_primitive(XSSimpleTypeDefinition* type, const std::string& p,
                   std::vector<broken_value>& out) {
  // string has no entry, having no lexical form to break; types built on it go on to the name
  // checks below.
  static const std::map<std::string, broken_value> table = {
      {"decimal", {"twelve", "not a number"}},
      {"float", {"twelve", "not a number"}},
      {"double", {"twelve", "not a number"}},
      {"boolean", {"maybe", "not a boolean"}},
      {"dateTime", {"2024-13-01T10:00:00", "a bad date: month 13"}},
      {"date", {"2024-13-01", "a bad date: month 13"}},
      {"time", {"25:00:00", "a bad time: hour 25"}},
      {"gYearMonth", {"2024-13", "a bad date: month 13"}},
      {"gYear", {"20x4", "a bad year"}},
      {"gMonthDay", {"--13-01", "a bad date: month 13"}},
      {"gDay", {"---32", "a bad day"}},
      {"gMonth", {"--13", "a bad month"}},
      {"duration", {"P1Y2X", "a bad duration"}},
      {"hexBinary", {"ABC", "an odd number of hexadecimal digits"}},
      {"base64Binary", {"abc", "base64 not in groups of four"}},
      {"QName", {"unbound-prefix:name", "a name of an unbound prefix"}},
  };
  auto i = table.find(p);
  if (i != table.end()) {
    out.push_back(i->second);
    return;
  }
  // These types share the primitive string, so only their derivation tells them apart. The inner
  // spaces matter: NMTOKEN allows a leading digit, and collapsing white space does not remove
  // single spaces between words.
  if (derives(type, u"Name") || derives(type, u"NMTOKEN") ||
      derives(type, u"language"))
    out.push_back({"1 not a name", "not a name"});
}

// The integer part of a decimal's lexical form moved by one, away from the
// value in the direction asked: the fraction is kept, so the result is past
// the value whatever its fraction.
std::string step(const std::string& v, bool up) {
  // Works on digits as text, so long values neither overflow nor lose precision. Up from "9.5"
  // gives "10.5", up from "-3" gives "-2", down from "0.5" gives "-1.5".
  std::string s = v;
  bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+'))
    s.erase(0, 1);
  std::size_t dot = s.find('.');
  std::string whole = s.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : s.substr(dot);
  // A form such as ".5" has no integer digits; the zero gives the carry below something to work
  // on.
  if (whole.empty())
    whole = "0";
  // Up from a negative value or down from a positive one shrinks the
  // magnitude; from zero it crosses to the other sign.
  bool grow = up != negative;
  bool zero = whole.find_first_not_of('0') == std::string::npos;
  // A zero integer part cannot shrink, so the sign flips and the magnitude grows instead: down
  // from "0" gives "-1".
  if (!grow && zero) {
    negative = !negative;
    grow = true;
  }
  // Carry: trailing nines become zeros and the digit before them rises, "199" to "200". If all
  // were nines a new leading digit is needed, "99" to "100".
  if (grow) {
    std::size_t i = whole.size();
    while (i > 0 && whole[i - 1] == '9')
      whole[--i] = '0';
    if (i == 0)
      whole.insert(whole.begin(), '1');
    else
      ++whole[i - 1];
  } else {
    // Borrow: "100" becomes "099". The zero test above guarantees a nonzero digit, so i stays
    // above 0 and the index below is valid.
    std::size_t i = whole.size();
    while (i > 0 && whole[i - 1] == '0')
      whole[--i] = '9';
    --whole[i - 1];
  }
  return (negative ? "-" : "") + whole + fraction;
}

// Keeps out INF, NaN and exponent forms, which step would misread as plain digits.
bool plain_number(const std::string& v) {
  return !v.empty() &&
         v.find_first_not_of("+-.0123456789") == std::string::npos;
}

std::string padded(const std::string& current, std::size_t n) {
  // Code points of the current value, cut or padded with 'x', white space
  // too as 'x', which a type that collapses it would otherwise shorten.
  std::string out;
  std::size_t count = 0;
  for (std::size_t i = 0; i < current.size() && count < n; ++count) {
    std::size_t len = 1;
    // Takes in the UTF-8 continuation bytes, so a cut never splits a character and count is in
    // code points, as the length facets are.
    while (i + len < current.size() &&
           (static_cast<unsigned char>(current[i + len]) & 0xC0) == 0x80)
      ++len;
    char c = current[i];
    out += c == ' ' || c == '\t' || c == '\n' || c == '\r'
               ? std::string("x")
               : current.substr(i, len);
    i += len;
  }
  // The loop stops at n, so the subtraction cannot wrap. "a b" with n 5 gives "axbxx".
  out.append(n - count, 'x');
  return out;
}

// Whether any of the patterns matches the value whole; an unreadable
// pattern counts as matching, so no value is claimed to break it.
bool any_matches(const std::vector<std::string>& patterns,
                 const std::string& value) {
  std::u16string v = utf16(value);
  for (const std::string& p : patterns) {
    try {
      std::u16string p16 = utf16(p);
      // The "X" option selects XML Schema's syntax, in which a pattern has to match the whole
      // value and not just a part.
      xercesc::RegularExpression re(p16.c_str(), u"X");
      if (re.matches(v.c_str()))
        return true;
    } catch (const xercesc::XMLException&) {
      return true;
    }
  }
  return false;
}

// Adds at most one value for each facet, then at most one for the patterns and one for the
// enumeration. A value may break other facets as well; its description names only the one aimed
// at.
void per_facets(XSSimpleTypeDefinition* type, const std::string& p,
                const std::string& current, std::vector<broken_value>& out) {
  using xercesc::XSSimpleTypeDefinition;
  bool number = numeric(p);
  bool text = p == "string" || p == "anyURI";
  xercesc::XSFacetList* facets = type->getFacets();
  for (XMLSize_t i = 0; facets != nullptr && i < facets->size(); ++i) {
    xercesc::XSFacet* f = facets->elementAt(i);
    std::string v = utf8(f->getLexicalFacetValue());
    // Meaningful for the length and digit facets only; the bounds use the text v.
    std::size_t n = std::strtoul(v.c_str(), nullptr, 10);
    switch (f->getFacetKind()) {
    case XSSimpleTypeDefinition::FACET_MAXINCLUSIVE:
      if (number && plain_number(v))
        out.push_back({step(v, true), "one past maxInclusive " + v});
      break;
    // An exclusive bound is itself refused, so it needs no step.
    case XSSimpleTypeDefinition::FACET_MAXEXCLUSIVE:
      if (number && plain_number(v))
        out.push_back({v, "at maxExclusive " + v});
      break;
    case XSSimpleTypeDefinition::FACET_MININCLUSIVE:
      if (number && plain_number(v))
        out.push_back({step(v, false), "one past minInclusive " + v});
      break;
    case XSSimpleTypeDefinition::FACET_MINEXCLUSIVE:
      if (number && plain_number(v))
        out.push_back({v, "at minExclusive " + v});
      break;
    case XSSimpleTypeDefinition::FACET_LENGTH:
    case XSSimpleTypeDefinition::FACET_MAXLENGTH: {
      std::string name =
          f->getFacetKind() == XSSimpleTypeDefinition::FACET_LENGTH
              ? "length "
              : "maxLength ";
      // Text is measured in characters, hexBinary in octets of two digits each: maxLength 4 gives
      // ten zeros.
      if (text)
        out.push_back({padded(current, n + 1), "one too long for " + name + v});
      else if (p == "hexBinary")
        out.push_back({std::string(2 * (n + 1), '0'),
                       "one octet too long for " + name + v});
      break;
    }
    case XSSimpleTypeDefinition::FACET_MINLENGTH:
      // With n at 0 nothing is shorter, and n - 1 would wrap to a huge length.
      if (text && n > 0)
        out.push_back(
            {padded(current, n - 1), "one too short for minLength " + v});
      break;
    case XSSimpleTypeDefinition::FACET_TOTALDIGITS:
      // totalDigits 3 gives "1111"; ones are used because leading zeros would not count.
      if (number)
        out.push_back(
            {std::string(n + 1, '1'), "one digit past totalDigits " + v});
      break;
    case XSSimpleTypeDefinition::FACET_FRACTIONDIGITS:
      // fractionDigits 2 gives "0.001". Integer types are left out, as the decimal point alone
      // would break them.
      if (number && !derives(type, u"integer"))
        out.push_back({"0." + std::string(n, '0') + "1",
                       "one fraction digit past fractionDigits " + v});
      break;
    default:
      break;
    }
  }

  std::vector<std::string> patterns = strings(type->getLexicalPattern());
  if (!patterns.empty()) {
    // The first candidate that every pattern refuses is taken. Under a pattern such as ".*" all of
    // them match and nothing is added.
    for (const std::string& c :
         {std::string("!"), current + "!", "!" + current, std::string("a"),
          std::string("0"), std::string("-")}) {
      if (!any_matches(patterns, c)) {
        out.push_back({c, "matches no pattern"});
        break;
      }
    }
  }

  std::vector<std::string> listed = strings(type->getLexicalEnumeration());
  if (!listed.empty()) {
    if (number) {
      // Compares as numbers, so a listed "1.0" takes 1: with 0, 1.0 and 3 listed the result is 2.
      // If 0 to 999 are all listed, nothing is added.
      for (long k = 0; k < 1000; ++k) {
        bool taken = false;
        for (const std::string& e : listed)
          taken = taken || std::strtold(e.c_str(), nullptr) ==
                               static_cast<long double>(k);
        if (!taken) {
          out.push_back({std::to_string(k), "not in the enumeration"});
          break;
        }
      }
    } else if (text) {
      std::string candidate = listed.front() + "-unlisted";
      bool taken = false;
      for (const std::string& e : listed)
        taken = taken || e == candidate;
      if (!taken)
        out.push_back({candidate, "not in the enumeration"});
    }
  }
}

} // namespace

// The current value only shapes text lengths and pattern candidates; the other broken values do
// not depend on it.
std::vector<broken_value> broken_values(XSSimpleTypeDefinition* type,
                                        const std::string& current) {
  std::vector<broken_value> out;
  if (type == nullptr ||
      type->getVariety() != XSSimpleTypeDefinition::VARIETY_ATOMIC)
    return out;
  std::string p = primitive(type);
  per_primitive(type, p, out);
  per_facets(type, p, current, out);
  return out;
}

std::string valid_literal(XSSimpleTypeDefinition* type) {
  if (type == nullptr)
    return "zemro";
  // One item is already a list of length one, so the item type's literal serves for the list.
  if (type->getVariety() == XSSimpleTypeDefinition::VARIETY_LIST)
    return valid_literal(type->getItemType());
  if (type->getVariety() == XSSimpleTypeDefinition::VARIETY_UNION) {
    xercesc::XSSimpleTypeDefinitionList* members = type->getMemberTypes();
    return members != nullptr && members->size() > 0
               ? valid_literal(members->elementAt(0))
               : "zemro";
  }
  // Comes before the table, whose literal for the primitive may not be among the listed values.
  std::vector<std::string> listed = strings(type->getLexicalEnumeration());
  if (!listed.empty())
    return listed.front();
  static const std::map<std::string, std::string> table = {
      {"decimal", "1"},
      {"float", "1"},
      {"double", "1"},
      {"boolean", "true"},
      {"dateTime", "2001-01-01T00:00:00"},
      {"date", "2001-01-01"},
      {"time", "00:00:00"},
      {"gYearMonth", "2001-01"},
      {"gYear", "2001"},
      {"gMonthDay", "--01-01"},
      {"gDay", "---01"},
      {"gMonth", "--01"},
      {"duration", "P1D"},
      {"hexBinary", "00"},
      {"base64Binary", "AAAA"},
      {"anyURI", "urn:zemro"},
  };
  auto i = table.find(primitive(type));
  if (i != table.end())
    return i->second;
  if (derives(type, u"language"))
    return "en";
  // Letters only, so it suits plain strings, names and tokens, and a QName without a prefix, which
  // has no table entry.
  return "zemro";
}

} // namespace zemro_mutation
