#ifndef ZEMRO_CXX_PARSER_EXPAT_SKIPPED_REFERENCES_HXX
#define ZEMRO_CXX_PARSER_EXPAT_SKIPPED_REFERENCES_HXX

#include <string>

#include <cxx/parser/expat/entity-table.hxx>
#include <cxx/parser/expat/library.hxx>
#include <cxx/parser/expat/raw-text.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// Finds the entity references that Expat skips without a word where the
// DTD has a part it does not read: those in the attribute values of start
// tags and of attribute defaults, which it reads from the document's own
// bytes. The references it skips in content it reports itself.
class skipped_references {
public:
  // The entity that is not loaded and where the reference to it is.
  struct reference {
    std::string name;
    unsigned long line = 0;
    unsigned long column = 0;
  };

  // The declarations Expat has read.
  entity_table& entities() { return entities_; }

  // The document's bytes are ISO-8859-1, as its declaration says.
  void latin1(bool on) { latin1_ = on; }

  // A reference the start tag Expat reports skips. Expat has checked the
  // tag, so an '&' in it begins a reference in an attribute value. For a
  // tag in an internal entity's text Expat shows the reference to the
  // entity in the document instead, which stands for all that text.
  bool in_start_tag(XML_Parser p, reference& found) {
    raw_text t(p, latin1_);
    unsigned long first = t.peek();
    if (first == '&')
      return at_reference(t, found);
    if (first != '<')
      return false;
    while (t.skip_to('&'))
      if (at_reference(t, found))
        return true;
    return false;
  }

  // A reference the attribute default Expat reports skips; Expat is at its
  // quoted value.
  bool in_default(XML_Parser p, reference& found) {
    raw_text t(p, latin1_, false);
    unsigned long quote = t.next();
    if (quote != '"' && quote != '\'')
      return false;
    for (unsigned long c = t.peek(); c != 0 && c != quote; c = t.peek()) {
      if (c == '&') {
        if (at_reference(t, found))
          return true;
      } else
        t.next();
    }
    return false;
  }

  static std::string message(const std::string& name) {
    return "entity '" + name +
           "' not loaded: the Expat binding reads no external DTD subset or "
           "parameter entity, which may declare it";
  }

private:
  // Reads the reference at the next character, '&', and looks its name up;
  // a character reference skips nothing.
  bool at_reference(raw_text& t, reference& found) {
    const unsigned char* at = t.here();
    t.next();
    std::string name;
    for (unsigned long c = t.next(); c != ';' && c != 0; c = t.next())
      raw_text::append_utf8(name, c);
    if (name.empty() || name[0] == '#')
      return false;
    std::string skipped = entities_.skipped(name);
    if (skipped.empty())
      return false;
    found.name = skipped;
    found.line = t.line(at);
    found.column = t.column(at);
    return true;
  }

  entity_table entities_;
  bool latin1_ = false;
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_SKIPPED_REFERENCES_HXX
