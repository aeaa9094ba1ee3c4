#ifndef ZEMRO_CXX_PARSER_EXPAT_EVENT_ROUTER_HXX
#define ZEMRO_CXX_PARSER_EXPAT_EVENT_ROUTER_HXX

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <exception>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <cxx/parser/depth-limit.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/expat/diagnostic.hxx>
#include <cxx/parser/expat/library.hxx>
#include <cxx/parser/expat/limits.hxx>
#include <cxx/parser/expat/skipped-references.hxx>
#include <cxx/parser/expat/xml-parser.hxx>
#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/violation.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// Turns the callbacks of a namespace-aware Expat parser into events of a
// consumer, in the form the Xerces-C binding gives them: an element's
// start, then its attributes in document order, namespace declarations
// among them (a prefixed one in the xmlns namespace with the prefix as its
// name, the default one as "xmlns" in no namespace), then its content and
// its end. Names and text are views of Expat's own UTF-8, never copied.
//
// A handler's exception stops the parser and is kept for the caller to
// rethrow, since it must not unwind through Expat. So are the diagnostics
// of an element nested deeper than max_depth, of an external entity, which
// is never loaded, and of a reference that Expat skips because the entity
// may be declared in a part of the DTD it does not read: in content Expat
// reports it, and once the DTD has such a part (Expat then calls the
// document not standalone) every start tag and attribute default is read
// for the references in its values that it drops without a word.
template <typename C>
class event_router {
  static_assert(std::is_same<C, char>::value,
                "Expat reports UTF-8: its binding serves char");

public:
  event_router(XML_Parser parser, event_consumer<C>& consumer,
               const std::basic_string<C>& id,
               std::size_t max_depth = default_max_depth)
      : parser_(parser), consumer_(consumer), id_(id), depth_(max_depth) {
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &start_element_, &end_element_);
    XML_SetCharacterDataHandler(parser_, &characters_);
    XML_SetStartNamespaceDeclHandler(parser_, &namespace_declaration_);
    XML_SetExternalEntityRefHandler(parser_, &external_entity_);
    XML_SetAttlistDeclHandler(parser_, &attribute_list_);
    XML_SetXmlDeclHandler(parser_, &xml_declaration_);
    XML_SetEntityDeclHandler(parser_, &entity_declaration_);
    XML_SetNotStandaloneHandler(parser_, &not_standalone_);
    XML_SetSkippedEntityHandler(parser_, &skipped_entity_);
  }

  ~event_router() {
    XML_SetUserData(parser_, nullptr);
    XML_SetElementHandler(parser_, nullptr, nullptr);
    XML_SetCharacterDataHandler(parser_, nullptr);
    XML_SetStartNamespaceDeclHandler(parser_, nullptr);
    XML_SetExternalEntityRefHandler(parser_, nullptr);
    XML_SetAttlistDeclHandler(parser_, nullptr);
    XML_SetXmlDeclHandler(parser_, nullptr);
    XML_SetEntityDeclHandler(parser_, nullptr);
    XML_SetNotStandaloneHandler(parser_, nullptr);
    XML_SetSkippedEntityHandler(parser_, nullptr);
  }

  event_router(const event_router&) = delete;
  event_router& operator=(const event_router&) = delete;

  // Rethrows what stopped the parse from inside a handler, if anything.
  void rethrow_failure() const {
    if (failure_)
      std::rethrow_exception(failure_);
  }

private:
  struct declaration {
    bool prefixed = false;
    std::string prefix;
    std::string uri;
  };

  static void XMLCALL start_element_(void* data, const XML_Char* name,
                                     const XML_Char** attributes) {
    auto& r = *static_cast<event_router*>(data);
    if (r.failure_)
      return;
    try {
      r.start_element(name, attributes);
    } catch (...) {
      r.fail_current();
    }
  }

  // The start handler once the DTD has a part Expat does not read: the
  // tag's references first, then the usual handler, which stays the one
  // caller of what every element runs.
  static void XMLCALL start_element_read_(void* data, const XML_Char* name,
                                          const XML_Char** attributes) {
    auto& r = *static_cast<event_router*>(data);
    if (r.failure_)
      return;
    try {
      skipped_references::reference found;
      if (r.skipped_.in_start_tag(r.parser_, found))
        r.not_loaded(found);
    } catch (...) {
      r.fail(std::current_exception());
      return;
    }
    start_element_(data, name, attributes);
  }

  static void XMLCALL end_element_(void* data, const XML_Char* name) {
    auto& r = *static_cast<event_router*>(data);
    if (r.failure_)
      return;
    try {
      r.depth_.leave();
      name_parts n = split(name);
      r.consumer_.end_element(n.ns, n.local);
    } catch (...) {
      r.fail_current();
    }
  }

  static void XMLCALL characters_(void* data, const XML_Char* text, int n) {
    auto& r = *static_cast<event_router*>(data);
    if (r.failure_ || n <= 0)
      return;
    try {
      r.consumer_.characters(ro_string<C>(text, static_cast<std::size_t>(n)));
    } catch (...) {
      r.fail_current();
    }
  }

  // Declarations arrive before the start of their element; they are kept
  // until then.
  static void XMLCALL namespace_declaration_(void* data, const XML_Char* prefix,
                                             const XML_Char* uri) {
    auto& r = *static_cast<event_router*>(data);
    if (r.failure_)
      return;
    try {
      if (r.declared_ == r.declarations_.size())
        r.declarations_.emplace_back();
      declaration& d = r.declarations_[r.declared_++];
      d.prefixed = prefix != nullptr;
      d.prefix.assign(prefix != nullptr ? prefix : "");
      d.uri.assign(uri != nullptr ? uri : "");
    } catch (...) {
      r.fail(std::current_exception());
    }
  }

  // The attributes a DTD gives defaults, by element, in declaration order:
  // the order in which defaulted attributes and declarations are reported.
  static void XMLCALL attribute_list_(void* data, const XML_Char* element,
                                      const XML_Char* name,
                                      const XML_Char* /* type */,
                                      const XML_Char* value,
                                      int /* required */) {
    auto& r = *static_cast<event_router*>(data);
    if (r.failure_ || value == nullptr)
      return;
    try {
      skipped_references::reference found;
      if (r.unread_ && r.skipped_.in_default(r.parser_, found))
        r.not_loaded(found);
      std::vector<std::string>& names = r.defaults_[element];
      if (std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
    } catch (...) {
      r.fail(std::current_exception());
    }
  }

  static int XMLCALL external_entity_(XML_Parser parser,
                                      const XML_Char* /* context */,
                                      const XML_Char* /* base */,
                                      const XML_Char* system_id,
                                      const XML_Char* /* public_id */) {
    auto* r = static_cast<event_router*>(XML_GetUserData(parser));
    if (r == nullptr)
      return XML_STATUS_ERROR;
    if (!r->failure_) {
      try {
        std::string s = system_id != nullptr ? system_id : "";
        r->failure_ = std::make_exception_ptr(diagnostic<C>(
            parser, r->id_,
            "external entity '" + s +
                "' not loaded: the Expat binding loads no external entities"));
      } catch (...) {
        r->failure_ = std::current_exception();
      }
    }
    return XML_STATUS_ERROR;
  }

  // A document declared ISO-8859-1 has a character a byte; any other of
  // one byte a unit that Expat reads by itself is UTF-8 or ASCII.
  static void XMLCALL xml_declaration_(void* data,
                                       const XML_Char* /* version */,
                                       const XML_Char* encoding,
                                       int /* standalone */) {
    auto& r = *static_cast<event_router*>(data);
    static const char latin1[] = "iso-8859-1";
    bool same = encoding != nullptr;
    for (std::size_t i = 0; same && i < sizeof(latin1); ++i)
      same = std::tolower(static_cast<unsigned char>(encoding[i])) ==
             static_cast<unsigned char>(latin1[i]);
    r.skipped_.latin1(same);
  }

  // The general entities Expat has read the declarations of.
  static void XMLCALL entity_declaration_(
      void* data, const XML_Char* name, int is_parameter_entity,
      const XML_Char* value, int value_length, const XML_Char* /* base */,
      const XML_Char* /* system_id */, const XML_Char* /* public_id */,
      const XML_Char* /* notation */) {
    auto& r = *static_cast<event_router*>(data);
    if (r.failure_ || is_parameter_entity != 0)
      return;
    try {
      r.skipped_.entities().declare(
          name, value,
          value_length > 0 ? static_cast<std::size_t>(value_length) : 0);
    } catch (...) {
      r.fail(std::current_exception());
    }
  }

  // Expat calls a document not standalone when its DTD has a part that is
  // not read; from then on it skips references to entities it does not
  // know.
  static int XMLCALL not_standalone_(void* data) {
    auto& r = *static_cast<event_router*>(data);
    r.unread_ = true;
    XML_SetStartElementHandler(r.parser_, &start_element_read_);
    return XML_STATUS_OK;
  }

  // A reference in content Expat skips. With parameter entities never
  // read, Expat reports no parameter entity here.
  static void XMLCALL skipped_entity_(void* data, const XML_Char* name,
                                      int is_parameter_entity) {
    auto& r = *static_cast<event_router*>(data);
    if (r.failure_ || is_parameter_entity != 0)
      return;
    try {
      r.fail(std::make_exception_ptr(
          diagnostic<C>(r.parser_, r.id_, skipped_references::message(name))));
    } catch (...) {
      r.fail(std::current_exception());
    }
  }

  // The diagnostic of a reference Expat skipped without a word.
  [[noreturn]] void
  not_loaded(const skipped_references::reference& found) const {
    throw diagnostic<C>(id_, found.line, found.column,
                        skipped_references::message(found.name));
  }

  void fail(std::exception_ptr e) {
    failure_ = std::move(e);
    XML_StopParser(parser_, XML_FALSE);
  }

  // In a handler of what the consumer threw: a check's violation and a
  // value parser's refusal become diagnostics at the parser's position,
  // the way the XML library reports its own errors; anything else stays as
  // it is.
  void fail_current() {
    try {
      try {
        throw;
      } catch (const validating::violation<C>& v) {
        fail(std::make_exception_ptr(diagnostic<C>(parser_, id_, v.message())));
      } catch (const invalid_value<C>& v) {
        std::ostringstream text;
        text << v;
        fail(std::make_exception_ptr(diagnostic<C>(parser_, id_, text.str())));
      }
    } catch (...) {
      fail(std::current_exception());
    }
  }

  // What runs for every element stays small; the diagnostic and the
  // declarations, which few elements carry, are apart.
  void start_element(const XML_Char* name, const XML_Char** attributes) {
    std::size_t declared = declared_;
    declared_ = 0;

    if (!depth_.enter())
      too_deep();

    {
      name_parts n = split(name);
      consumer_.start_element(n.ns, n.local);
    }

    std::size_t i = declared > 0 ? declarations(attributes, declared) : 0;
    for (; attributes[2 * i] != nullptr; ++i)
      attribute(attributes[2 * i], attributes[2 * i + 1]);
  }

  [[noreturn, gnu::noinline]] void too_deep() const {
    throw diagnostic<C>(parser_, id_, depth_.message<C>());
  }

  // Declarations go where they stand among the specified attributes, and
  // among the defaulted ones in the order the DTD declares them, as the
  // Xerces-C reader has them. Returns the index of the first attribute not
  // yet reported.
  [[gnu::noinline]] std::size_t declarations(const XML_Char** attributes,
                                             std::size_t declared) {
    int count = XML_GetSpecifiedAttributeCount(parser_);
    std::size_t specified = count > 0 ? static_cast<std::size_t>(count) / 2 : 0;
    std::size_t d = 0;
    std::size_t i = 0;
    read_tag();
    for (char is_declaration : order_) {
      if (is_declaration != 0 && d < declared)
        declare(declarations_[d++]);
      else if (is_declaration == 0 && i < specified) {
        attribute(attributes[2 * i], attributes[2 * i + 1]);
        ++i;
      }
    }
    if (d < declared && !defaults_.empty())
      defaulted(attributes, i, declared, d);
    while (d < declared)
      declare(declarations_[d++]);
    return i;
  }

  // The defaulted attributes and declarations, in DTD order, skipping those
  // the tag specifies.
  void defaulted(const XML_Char** attributes, std::size_t& i,
                 std::size_t declared, std::size_t& d) {
    auto list = defaults_.find(element_);
    if (element_.empty() || list == defaults_.end())
      return;
    for (const std::string& name : list->second) {
      if (std::find(names_.begin(), names_.end(), name) != names_.end())
        continue;
      if (is_declaration(name)) {
        if (d < declared)
          declare(declarations_[d++]);
      } else if (attributes[2 * i] != nullptr) {
        attribute(attributes[2 * i], attributes[2 * i + 1]);
        ++i;
      }
    }
  }

  static bool is_declaration(const std::string& name) {
    return name.compare(0, 5, "xmlns") == 0 &&
           (name.size() == 5 || name[5] == ':');
  }

  void attribute(const XML_Char* name, const XML_Char* value) {
    name_parts n = split(name);
    consumer_.attribute(n.ns, n.local, ro_string<C>(value, std::strlen(value)));
  }

  void declare(const declaration& d) {
    static const char xmlns_namespace[] = "http://www.w3.org/2000/xmlns/";
    static const char xmlns[] = "xmlns";
    ro_string<C> uri(d.uri);
    if (d.prefixed)
      consumer_.attribute(
          ro_string<C>(xmlns_namespace, sizeof(xmlns_namespace) - 1),
          ro_string<C>(d.prefix), uri);
    else
      consumer_.attribute(ro_string<C>(xmlns, 0),
                          ro_string<C>(xmlns, sizeof(xmlns) - 1), uri);
  }

  // Marks, in order_, which of the start tag's attributes are namespace
  // declarations, read from the tag's own bytes (one or two a character;
  // Expat has already checked them). Left empty where Expat cannot show the
  // tag, as inside an entity's replacement text; the declarations then go
  // first. For one byte a character, it also keeps the element's and the
  // attributes' names as written, for the DTD's defaults.
  void read_tag() {
    order_.clear();
    element_.clear();
    names_.clear();
    int offset = 0;
    int size = 0;
    const char* buffer = XML_GetInputContext(parser_, &offset, &size);
    int count = XML_GetCurrentByteCount(parser_);
    if (buffer == nullptr || count <= 0 || offset < 0 || offset > size ||
        count > size - offset)
      return;

    const auto* t = reinterpret_cast<const unsigned char*>(buffer) + offset;
    std::size_t n = static_cast<std::size_t>(count);
    std::size_t width = 1;
    bool big_endian = false;
    if (n >= 2 && t[0] == '<' && t[1] == 0)
      width = 2;
    else if (n >= 2 && t[0] == 0 && t[1] == '<') {
      width = 2;
      big_endian = true;
    } else if (t[0] != '<')
      return;

    auto at = [&](std::size_t i) -> unsigned {
      if (width == 1)
        return t[i];
      unsigned a = t[2 * i];
      unsigned b = t[2 * i + 1];
      return big_endian ? (a << 8U) | b : a | (b << 8U);
    };
    auto space = [](unsigned c) {
      return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    auto is = [&](std::size_t i, const char* s) {
      for (; *s != '\0'; ++i, ++s)
        if (at(i) != static_cast<unsigned char>(*s))
          return false;
      return true;
    };

    std::size_t units = n / width;
    std::size_t i = 1;
    while (i < units && !space(at(i)) && at(i) != '>' && at(i) != '/')
      ++i;
    if (width == 1)
      element_.assign(buffer + offset + 1, i - 1);
    for (;;) {
      while (i < units && space(at(i)))
        ++i;
      if (i >= units || at(i) == '>' || at(i) == '/')
        break;
      std::size_t begin = i;
      while (i < units && !space(at(i)) && at(i) != '=')
        ++i;
      std::size_t length = i - begin;
      bool declaration =
          (length == 5 || (length > 5 && at(begin + 5) == ':')) &&
          is(begin, "xmlns");
      order_.push_back(declaration ? 1 : 0);
      if (width == 1)
        names_.emplace_back(buffer + offset + begin, length);
      while (i < units && at(i) != '"' && at(i) != '\'')
        ++i;
      if (i >= units)
        break;
      unsigned quote = at(i++);
      while (i < units && at(i) != quote)
        ++i;
      ++i;
    }
  }

  // "namespace<separator>local", or the local name alone, in one pass.
  struct name_parts {
    ro_string<C> ns;
    ro_string<C> local;
  };

  static name_parts split(const XML_Char* name) {
    const XML_Char* p = name;
    while (*p != '\0' && *p != namespace_separator)
      ++p;
    if (*p == '\0')
      return {ro_string<C>(name, 0),
              ro_string<C>(name, static_cast<std::size_t>(p - name))};
    const XML_Char* local = p + 1;
    return {ro_string<C>(name, static_cast<std::size_t>(p - name)),
            ro_string<C>(local, std::strlen(local))};
  }

  XML_Parser parser_;
  event_consumer<C>& consumer_;
  std::basic_string<C> id_;
  depth_limit depth_;
  std::exception_ptr failure_;
  bool unread_ = false; // the DTD has a part Expat does not read
  skipped_references skipped_;
  std::vector<declaration> declarations_;
  std::size_t declared_ = 0;
  std::vector<char> order_;
  std::string element_;
  std::vector<std::string> names_;
  std::map<std::string, std::vector<std::string>> defaults_;
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_EVENT_ROUTER_HXX
