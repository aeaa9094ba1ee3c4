#ifndef ZEMRO_CXX_PARSER_VALIDATING_UNICODE_SETS_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_UNICODE_SETS_HXX

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include <re2/re2.h>

#include <cxx/parser/validating/code-point-set.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The character sets of XML Schema's escapes as code point ranges.
// General categories come from RE2's own Unicode tables: RE2 finds the
// runs of a category in a text of every code point in order, once per
// category and process. Blocks are those of Unicode 3.1, the version XML
// Schema 1.0 names; \i and \c are XML 1.0's NameStartChar and NameChar.
namespace unicode_sets {

inline void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point of well-formed UTF-8 at p.
inline char32_t decode_utf8(const char* p) {
  auto b = [p](int i) { return static_cast<unsigned char>(p[i]); };
  if (b(0) < 0x80)
    return b(0);
  if (b(0) < 0xE0)
    return (char32_t(b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (b(0) < 0xF0)
    return (char32_t(b(0) & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) |
           (b(2) & 0x3F);
  return (char32_t(b(0) & 0x07) << 18) | (char32_t(b(1) & 0x3F) << 12) |
         (char32_t(b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// Every code point but the surrogates, in order, as UTF-8.
inline const std::string& every_code_point() {
  static const std::string text = [] {
    std::string s;
    s.reserve(4400000);
    for (char32_t c = 0; c <= code_point_set::last; ++c)
      if (c < 0xD800 || c > 0xDFFF)
        append_utf8(s, c);
    return s;
  }();
  return text;
}

// The code points RE2 puts in \p{name}.
inline code_point_set probe_category(const std::string& name) {
  RE2::Options options;
  options.set_log_errors(false);
  // No capture group: RE2 then finds both ends of each run with its DFA.
  RE2 run("\\p{" + name + "}+", options);
  code_point_set out;
  if (!run.ok())
    return out;
  const std::string& text = every_code_point();
  re2::StringPiece found;
  std::size_t pos = 0;
  while (run.Match(text, pos, text.size(), RE2::UNANCHORED, &found, 1)) {
    const char* end = found.data() + found.size();
    const char* last_start = end - 1;
    while ((static_cast<unsigned char>(*last_start) & 0xC0) == 0x80)
      --last_start;
    out.add(decode_utf8(found.data()), decode_utf8(last_start));
    pos = static_cast<std::size_t>(end - text.data());
  }
  return out;
}

// An XML Schema category name, or null for a name it does not define.
inline const code_point_set* category(const std::string& name) {
  static const char* const names[] = {
      "L",  "Lu", "Ll", "Lt", "Lm", "Lo", "M",  "Mn", "Mc", "Me", "N",  "Nd",
      "Nl", "No", "P",  "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Z",  "Zs",
      "Zl", "Zp", "S",  "Sm", "Sc", "Sk", "So", "C",  "Cc", "Cf", "Co", "Cn"};
  bool known = false;
  for (const char* n : names)
    known = known || name == n;
  if (!known)
    return nullptr;

  // Recursive: C and Cn are made of the other categories.
  static std::recursive_mutex lock;
  static std::map<std::string, code_point_set> sets;
  std::lock_guard<std::recursive_mutex> guard(lock);
  auto i = sets.find(name);
  if (i != sets.end())
    return &i->second;

  code_point_set set;
  if (name == "Cn" || name == "C") {
    // RE2 has no unassigned category: what no other category holds.
    code_point_set assigned;
    for (const char* n : {"L", "M", "N", "P", "S", "Z", "Cc", "Cf", "Co"})
      assigned.add(*category(n));
    assigned.add(0xD800, 0xDFFF);
    set = assigned.complement();
    if (name == "C")
      for (const char* n : {"Cc", "Cf", "Co"})
        set.add(*category(n));
  } else {
    set = probe_category(name);
  }
  // std::map's nodes stay put, so the pointer outlives later insertions.
  return &sets.emplace(name, std::move(set)).first->second;
}

struct block_range {
  const char* name;
  char32_t lo;
  char32_t hi;
};

// A block name without its "Is", or null for an unknown one. A name may
// cover several ranges (Specials, PrivateUse).
inline bool block(const std::string& name, code_point_set& out) {
  static const block_range blocks[] = {
      {"BasicLatin", 0x0000, 0x007F},
      {"Latin-1Supplement", 0x0080, 0x00FF},
      {"LatinExtended-A", 0x0100, 0x017F},
      {"LatinExtended-B", 0x0180, 0x024F},
      {"IPAExtensions", 0x0250, 0x02AF},
      {"SpacingModifierLetters", 0x02B0, 0x02FF},
      {"CombiningDiacriticalMarks", 0x0300, 0x036F},
      {"Greek", 0x0370, 0x03FF},
      {"Cyrillic", 0x0400, 0x04FF},
      {"Armenian", 0x0530, 0x058F},
      {"Hebrew", 0x0590, 0x05FF},
      {"Arabic", 0x0600, 0x06FF},
      {"Syriac", 0x0700, 0x074F},
      {"Thaana", 0x0780, 0x07BF},
      {"Devanagari", 0x0900, 0x097F},
      {"Bengali", 0x0980, 0x09FF},
      {"Gurmukhi", 0x0A00, 0x0A7F},
      {"Gujarati", 0x0A80, 0x0AFF},
      {"Oriya", 0x0B00, 0x0B7F},
      {"Tamil", 0x0B80, 0x0BFF},
      {"Telugu", 0x0C00, 0x0C7F},
      {"Kannada", 0x0C80, 0x0CFF},
      {"Malayalam", 0x0D00, 0x0D7F},
      {"Sinhala", 0x0D80, 0x0DFF},
      {"Thai", 0x0E00, 0x0E7F},
      {"Lao", 0x0E80, 0x0EFF},
      {"Tibetan", 0x0F00, 0x0FFF},
      {"Myanmar", 0x1000, 0x109F},
      {"Georgian", 0x10A0, 0x10FF},
      {"HangulJamo", 0x1100, 0x11FF},
      {"Ethiopic", 0x1200, 0x137F},
      {"Cherokee", 0x13A0, 0x13FF},
      {"UnifiedCanadianAboriginalSyllabics", 0x1400, 0x167F},
      {"Ogham", 0x1680, 0x169F},
      {"Runic", 0x16A0, 0x16FF},
      {"Khmer", 0x1780, 0x17FF},
      {"Mongolian", 0x1800, 0x18AF},
      {"LatinExtendedAdditional", 0x1E00, 0x1EFF},
      {"GreekExtended", 0x1F00, 0x1FFF},
      {"GeneralPunctuation", 0x2000, 0x206F},
      {"SuperscriptsandSubscripts", 0x2070, 0x209F},
      {"CurrencySymbols", 0x20A0, 0x20CF},
      {"CombiningMarksforSymbols", 0x20D0, 0x20FF},
      {"LetterlikeSymbols", 0x2100, 0x214F},
      {"NumberForms", 0x2150, 0x218F},
      {"Arrows", 0x2190, 0x21FF},
      {"MathematicalOperators", 0x2200, 0x22FF},
      {"MiscellaneousTechnical", 0x2300, 0x23FF},
      {"ControlPictures", 0x2400, 0x243F},
      {"OpticalCharacterRecognition", 0x2440, 0x245F},
      {"EnclosedAlphanumerics", 0x2460, 0x24FF},
      {"BoxDrawing", 0x2500, 0x257F},
      {"BlockElements", 0x2580, 0x259F},
      {"GeometricShapes", 0x25A0, 0x25FF},
      {"MiscellaneousSymbols", 0x2600, 0x26FF},
      {"Dingbats", 0x2700, 0x27BF},
      {"BraillePatterns", 0x2800, 0x28FF},
      {"CJKRadicalsSupplement", 0x2E80, 0x2EFF},
      {"KangxiRadicals", 0x2F00, 0x2FDF},
      {"IdeographicDescriptionCharacters", 0x2FF0, 0x2FFF},
      {"CJKSymbolsandPunctuation", 0x3000, 0x303F},
      {"Hiragana", 0x3040, 0x309F},
      {"Katakana", 0x30A0, 0x30FF},
      {"Bopomofo", 0x3100, 0x312F},
      {"HangulCompatibilityJamo", 0x3130, 0x318F},
      {"Kanbun", 0x3190, 0x319F},
      {"BopomofoExtended", 0x31A0, 0x31BF},
      {"EnclosedCJKLettersandMonths", 0x3200, 0x32FF},
      {"CJKCompatibility", 0x3300, 0x33FF},
      {"CJKUnifiedIdeographsExtensionA", 0x3400, 0x4DB5},
      {"CJKUnifiedIdeographs", 0x4E00, 0x9FFF},
      {"YiSyllables", 0xA000, 0xA48F},
      {"YiRadicals", 0xA490, 0xA4CF},
      {"HangulSyllables", 0xAC00, 0xD7A3},
      {"HighSurrogates", 0xD800, 0xDB7F},
      {"HighPrivateUseSurrogates", 0xDB80, 0xDBFF},
      {"LowSurrogates", 0xDC00, 0xDFFF},
      {"PrivateUse", 0xE000, 0xF8FF},
      {"CJKCompatibilityIdeographs", 0xF900, 0xFAFF},
      {"AlphabeticPresentationForms", 0xFB00, 0xFB4F},
      {"ArabicPresentationForms-A", 0xFB50, 0xFDFF},
      {"CombiningHalfMarks", 0xFE20, 0xFE2F},
      {"CJKCompatibilityForms", 0xFE30, 0xFE4F},
      {"SmallFormVariants", 0xFE50, 0xFE6F},
      {"ArabicPresentationForms-B", 0xFE70, 0xFEFE},
      {"Specials", 0xFEFF, 0xFEFF},
      {"HalfwidthandFullwidthForms", 0xFF00, 0xFFEF},
      {"Specials", 0xFFF0, 0xFFFD},
      {"OldItalic", 0x10300, 0x1032F},
      {"Gothic", 0x10330, 0x1034F},
      {"Deseret", 0x10400, 0x1044F},
      {"ByzantineMusicalSymbols", 0x1D000, 0x1D0FF},
      {"MusicalSymbols", 0x1D100, 0x1D1FF},
      {"MathematicalAlphanumericSymbols", 0x1D400, 0x1D7FF},
      {"CJKUnifiedIdeographsExtensionB", 0x20000, 0x2A6D6},
      {"CJKCompatibilityIdeographsSupplement", 0x2F800, 0x2FA1F},
      {"Tags", 0xE0000, 0xE007F},
      {"PrivateUse", 0xF0000, 0xFFFFD},
      {"PrivateUse", 0x100000, 0x10FFFD}};
  bool found = false;
  for (const block_range& b : blocks)
    if (name == b.name) {
      out.add(b.lo, b.hi);
      found = true;
    }
  return found;
}

// \i: the characters that may begin an XML name.
inline const code_point_set& name_start() {
  static const code_point_set set = [] {
    code_point_set s;
    static const char32_t ranges[][2] = {
        {':', ':'},        {'A', 'Z'},       {'_', '_'},
        {'a', 'z'},        {0xC0, 0xD6},     {0xD8, 0xF6},
        {0xF8, 0x2FF},     {0x370, 0x37D},   {0x37F, 0x1FFF},
        {0x200C, 0x200D},  {0x2070, 0x218F}, {0x2C00, 0x2FEF},
        {0x3001, 0xD7FF},  {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD},
        {0x10000, 0xEFFFF}};
    for (const auto& r : ranges)
      s.add(r[0], r[1]);
    return s;
  }();
  return set;
}

// \c: the characters of an XML name.
inline const code_point_set& name_char() {
  static const code_point_set set = [] {
    code_point_set s = name_start();
    s.add('-', '.');
    s.add('0', '9');
    s.add(0xB7, 0xB7);
    s.add(0x300, 0x36F);
    s.add(0x203F, 0x2040);
    return s;
  }();
  return set;
}

// \w: everything but punctuation, separators and others.
inline const code_point_set& word_char() {
  static const code_point_set set = [] {
    code_point_set s = *category("P");
    s.add(*category("Z"));
    s.add(*category("C"));
    return s.complement();
  }();
  return set;
}

} // namespace unicode_sets

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_UNICODE_SETS_HXX
