#ifndef ZEMRO_CXX_SERIALIZER_WRITER_HXX
#define ZEMRO_CXX_SERIALIZER_WRITER_HXX

#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <cxx/parser/non-validating/xml-names.hxx>
#include <cxx/serializer/canonical.hxx>
#include <cxx/serializer/exceptions.hxx>
#include <cxx/serializer/output.hxx>
#include <cxx/serializer/writer-options.hxx>
#include <cxx/serializer/xml-text.hxx>

namespace zemro {
namespace cxx {
namespace serializer {

// Writes one XML document (UTF-8) as a stream of calls: start_element,
// attributes, text and values, end_element, and end() last. It holds the
// names of the open elements, the namespaces in scope and one fixed
// buffer, so a document written a piece at a time takes constant memory
// whatever its length. Everything handed to it is checked before a byte
// of it is written: a call that XML cannot hold throws writing_error,
// leaves the output as it stood before the call (what was buffered is
// handed to the output first), and fails the writer, which then refuses
// every call.
//
// Namespaces: those registered with add_namespace() before the root are
// declared on the root, with the prefix given (empty for the default
// namespace) or a generated one (p1, p2, ...). A namespace used later that
// is not in scope is declared on the element where it is first used, for
// its subtree, with a generated prefix (xsi for the XML Schema instance
// namespace when that is free). An attribute in a namespace always has a
// prefix; an element in no namespace under a default namespace undeclares
// it (xmlns="").
class writer {
public:
  static constexpr const char* xsi_namespace =
      "http://www.w3.org/2001/XMLSchema-instance";
  static constexpr const char* xml_namespace =
      "http://www.w3.org/XML/1998/namespace";
  static constexpr const char* xmlns_namespace =
      "http://www.w3.org/2000/xmlns/";

  explicit writer(std::ostream& os, const writer_options& o = writer_options())
      : writer(std::make_unique<stream_output>(os), o) {}

  // Appends to s or v.
  explicit writer(std::string& s, const writer_options& o = writer_options())
      : writer(std::make_unique<append_output<std::string>>(s), o) {}

  explicit writer(std::vector<char>& v,
                  const writer_options& o = writer_options())
      : writer(std::make_unique<append_output<std::vector<char>>>(v), o) {}

  // Calls f(const char*, std::size_t) with each filled buffer; f reports
  // failure by throwing or, if it returns bool, by returning false.
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<
                            std::decay_t<F>&, const char*, std::size_t>>>
  explicit writer(F&& f, const writer_options& o = writer_options())
      : writer(std::make_unique<callback_output<std::decay_t<F>>>(
                   std::forward<F>(f)),
               o) {}

  writer(std::unique_ptr<output> out, const writer_options& o)
      : out_(std::move(out)), options_(o),
        capacity_(o.buffer_size < 64 ? 64 : o.buffer_size),
        buffer_(new char[capacity_]), used_(0), state_(state::prolog),
        next_prefix_(1) {
    bindings_.push_back({xml_namespace, "xml"});
    if (options_.xml_declaration)
      put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  }

  writer(const writer&) = delete;
  writer& operator=(const writer&) = delete;

  // What was written reaches the output, as far as it can without throwing;
  // a document that end() did not close stays incomplete.
  ~writer() {
    if (state_ != state::failed && state_ != state::ended) {
      std::string why;
      if (emit(buffer_.get(), used_, why)) {
        used_ = 0;
        flush_output(why);
      }
    }
  }

  // Registers uri, to be declared on the root with prefix (empty: as the
  // default namespace), or with a generated prefix when none is given.
  void add_namespace(std::string_view uri, std::string_view prefix) {
    usable();
    if (state_ != state::prolog)
      fail(reason::invalid_namespace,
           "namespace '" + std::string(uri) + "' registered after the root");
    check_namespace_text(uri, "namespace", {});
    if (uri == xml_namespace && prefix == "xml")
      return;
    if (!prefix.empty() && !ncname(prefix))
      fail(reason::invalid_name, "invalid prefix '" + printable(prefix) + "'");
    if (uri.empty())
      fail(reason::invalid_namespace,
           "prefix '" + std::string(prefix) + "' bound to no namespace");
    if (uri == xml_namespace || uri == xmlns_namespace || prefix == "xml" ||
        prefix == "xmlns")
      fail(reason::invalid_namespace,
           "namespace '" + std::string(uri) + "' with prefix '" +
               std::string(prefix) + "' cannot be declared");
    for (const binding& b : registered_)
      if (b.prefix == prefix)
        fail(reason::invalid_namespace,
             "prefix '" + std::string(prefix) + "' registered twice");
    registered_.push_back({std::string(uri), std::string(prefix)});
  }

  void add_namespace(std::string_view uri) {
    usable();
    if (state_ != state::prolog)
      fail(reason::invalid_namespace,
           "namespace '" + std::string(uri) + "' registered after the root");
    check_namespace_text(uri, "namespace", {});
    if (uri.empty() || uri == xml_namespace || uri == xmlns_namespace)
      fail(reason::invalid_namespace,
           "namespace '" + std::string(uri) + "' cannot be declared");
    pending_.emplace_back(uri);
  }

  void start_element(std::string_view ns, std::string_view name) {
    usable();
    if (state_ == state::epilog)
      fail(reason::second_root,
           "second root element '" + std::string(name) + "'");
    if (!ncname(name))
      fail(reason::invalid_name,
           "invalid element name '" + printable(name) + "'");
    check_namespace_text(ns, "namespace of element", name);

    if (state_ == state::start_tag)
      put('>');
    if (!frames_.empty()) {
      frame& parent = frames_.back();
      parent.children = true;
      if (options_.pretty && !parent.text)
        put_indent(frames_.size());
    }

    frame f;
    f.bindings = bindings_.size();
    f.uri = names_.size();
    f.uri_size = ns.size();
    names_.append(ns.data(), ns.size());
    bool root = state_ == state::prolog;
    if (root)
      declare_registered();
    std::size_t declared = root ? f.bindings : bindings_.size();

    const std::string* prefix = nullptr;
    if (ns.empty()) {
      const binding* d = find_binding_of_prefix("");
      if (d != nullptr && !d->uri.empty())
        bindings_.push_back({std::string(), std::string()});
    } else {
      prefix = find_prefix(ns, false);
      if (prefix == nullptr)
        prefix = &new_binding(ns);
    }

    f.qname = names_.size();
    f.prefix_size = prefix == nullptr ? 0 : prefix->size();
    if (f.prefix_size != 0) {
      names_ += *prefix;
      names_ += ':';
    }
    names_.append(name.data(), name.size());
    f.qname_size = names_.size() - f.qname;

    put('<');
    put(names_.data() + f.qname, f.qname_size);
    for (std::size_t i = declared; i < bindings_.size(); ++i)
      put_declaration(bindings_[i]);
    frames_.push_back(f);
    attributes_.clear();
    state_ = state::start_tag;
  }

  void start_element(std::string_view name) { start_element({}, name); }

  void attribute(std::string_view ns, std::string_view name,
                 std::string_view value) {
    prepare_attribute(ns, name);
    bool escapes = false;
    check(value, bits::escape_in_attribute, "value of attribute", name,
          escapes);
    write_attribute(ns, name, {}, value);
  }

  void attribute(std::string_view name, std::string_view value) {
    attribute({}, name, value);
  }

  // A value in its canonical form (cxx/serializer/canonical.hxx).
  template <typename T,
            typename = std::enable_if_t<canonical::is_value<T>::value>>
  void attribute(std::string_view ns, std::string_view name, const T& v) {
    scratch_.clear();
    canonical::append(scratch_, v);
    attribute(ns, name, std::string_view(scratch_));
  }

  // An attribute whose value is the QName {value_ns}value_name, with the
  // prefix in scope for value_ns (declared here when there is none).
  void qname_attribute(std::string_view ns, std::string_view name,
                       std::string_view value_ns, std::string_view value_name) {
    prepare_attribute(ns, name);
    check_qname_value(value_ns, value_name);
    write_attribute(ns, name, value_ns, value_name);
  }

  // xsi:type naming the type {ns}name; xsi:nil.
  void xsi_type(std::string_view ns, std::string_view name) {
    qname_attribute(xsi_namespace, "type", ns, name);
  }

  void xsi_nil(bool nil = true) {
    attribute(xsi_namespace, "nil", nil ? "true" : "false");
  }

  // Text of the open element, escaped; it must hold whole UTF-8
  // characters. Once an element holds text, pretty printing leaves the
  // rest of its content as written.
  void text(std::string_view s) {
    usable();
    if (frames_.empty())
      fail(reason::outside_element, "text outside an element");
    bool escapes = false;
    check(s, bits::escape_in_text, "text", {}, escapes);
    if (state_ == state::start_tag) {
      put('>');
      state_ = state::content;
    }
    frames_.back().text = true;
    if (escapes)
      put_escaped(s, bits::escape_in_text);
    else
      put(s.data(), s.size());
  }

  // A value in its canonical form, as text of the open element.
  template <typename T,
            typename = std::enable_if_t<canonical::is_value<T>::value>>
  void value(const T& v) {
    scratch_.clear();
    canonical::append(scratch_, v);
    text(scratch_);
  }

  // The QName {ns}name as text of the open element, with the prefix in
  // scope for ns; one not in scope is declared if the element's start tag
  // is still open.
  void qname(std::string_view ns, std::string_view name) {
    usable();
    if (frames_.empty())
      fail(reason::outside_element, "text outside an element");
    check_qname_value(ns, name);
    const std::string* prefix = qname_prefix(ns);
    scratch_.clear();
    if (prefix != nullptr && !prefix->empty()) {
      scratch_ += *prefix;
      scratch_ += ':';
    }
    scratch_.append(name.data(), name.size());
    text(scratch_);
  }

  void end_element() {
    usable();
    if (frames_.empty())
      fail(reason::no_open_element, "end of an element with none open");
    close_element();
  }

  // Ends the open element, which must be {ns}name.
  void end_element(std::string_view ns, std::string_view name) {
    usable();
    if (frames_.empty())
      fail(reason::no_open_element,
           "end of element '" + std::string(name) + "' with none open");
    const frame& f = frames_.back();
    std::string_view uri(names_.data() + f.uri, f.uri_size);
    std::string_view local(
        names_.data() + f.qname + (f.prefix_size == 0 ? 0 : f.prefix_size + 1),
        f.qname_size - (f.prefix_size == 0 ? 0 : f.prefix_size + 1));
    if (uri != ns || local != name)
      fail(reason::end_mismatch, "end of element '" + expanded(ns, name) +
                                     "' while '" + expanded(uri, local) +
                                     "' is open");
    close_element();
  }

  void comment(std::string_view s) {
    usable();
    bool escapes = false;
    check(s, 0, "comment", {}, escapes);
    if (s.find("--") != std::string_view::npos ||
        (!s.empty() && s.back() == '-'))
      fail(reason::invalid_comment, "comment holding '--' or ending in '-'");
    start_markup();
    put("<!--");
    put(s.data(), s.size());
    put("-->");
    end_markup();
  }

  void processing_instruction(std::string_view target, std::string_view data) {
    usable();
    if (!ncname(target) ||
        (target.size() == 3 && (target[0] | 0x20) == 'x' &&
         (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l'))
      fail(reason::invalid_processing_instruction,
           "invalid processing instruction target '" + printable(target) + "'");
    bool escapes = false;
    check(data, 0, "processing instruction data", {}, escapes);
    if (data.find("?>") != std::string_view::npos)
      fail(reason::invalid_processing_instruction,
           "processing instruction data holding '?>'");
    start_markup();
    put("<?");
    put(target.data(), target.size());
    if (!data.empty()) {
      put(' ');
      put(data.data(), data.size());
    }
    put("?>");
    end_markup();
  }

  // Hands everything written so far to the output and flushes it.
  void flush() {
    usable();
    drain();
    std::string why;
    if (!flush_output(why))
      fail_output(why);
  }

  // Ends the document: the root must have been written and closed.
  void end() {
    usable();
    if (!frames_.empty())
      fail(reason::open_elements,
           "document ended with " + std::to_string(frames_.size()) +
               (frames_.size() == 1 ? " element" : " elements") + " open");
    if (state_ == state::prolog)
      fail(reason::no_root, "document ended without a root element");
    if (options_.pretty)
      put('\n');
    drain();
    std::string why;
    if (!flush_output(why))
      fail_output(why);
    state_ = state::ended;
  }

  // Refuses to go on, as the writer refuses a call it cannot write, for
  // what its caller checks itself (content or a value that the schema
  // does not allow): throws writing_error with reason invalid_content,
  // message and the path, and fails the writer.
  [[noreturn]] void refuse(const std::string& message) {
    usable();
    fail(reason::invalid_content, message);
  }

  // Whether the root is still to come, when add_namespace() may be
  // called; and whether uri was registered with it.
  bool before_root() const { return state_ == state::prolog; }

  bool registered(std::string_view uri) const {
    for (const binding& b : registered_)
      if (b.uri == uri)
        return true;
    for (const std::string& u : pending_)
      if (u == uri)
        return true;
    return false;
  }

  bool failed() const { return state_ == state::failed; }
  std::size_t depth() const { return frames_.size(); }

private:
  using reason = writing_error::reason;

  enum class state { prolog, start_tag, content, epilog, ended, failed };

  struct binding {
    std::string uri;
    std::string prefix;
  };

  // An open element: where its namespace and its name as written (prefix
  // included) lie in names_, the bindings before its own, and what its
  // content held so far.
  struct frame {
    std::size_t uri = 0;
    std::size_t uri_size = 0;
    std::size_t qname = 0;
    std::size_t qname_size = 0;
    std::size_t prefix_size = 0;
    std::size_t bindings = 0;
    bool children = false;
    bool text = false;
  };

  // Errors.

  [[noreturn]] void fail(reason r, const std::string& message) {
    // What stood before the refused call reaches the output.
    if (state_ != state::failed && state_ != state::ended) {
      std::string why;
      if (emit(buffer_.get(), used_, why))
        flush_output(why);
      used_ = 0;
    }
    state_ = state::failed;
    first_error_ = message + " at " + path();
    throw writing_error(r, message, path());
  }

  [[noreturn]] void fail_output(const std::string& why) {
    used_ = 0;
    state_ = state::failed;
    first_error_ = "output failed: " + why;
    throw writing_error(reason::output_failed, "output failed: " + why, path());
  }

  void usable() {
    if (state_ == state::failed)
      throw writing_error(reason::failed,
                          "writer failed earlier (" + first_error_ + ")",
                          path());
    if (state_ == state::ended)
      fail(reason::ended, "call after the end of the document");
  }

  std::string path() const {
    if (frames_.empty())
      return "/";
    std::string p;
    for (const frame& f : frames_) {
      p += '/';
      p.append(names_, f.qname, f.qname_size);
    }
    return p;
  }

  static std::string expanded(std::string_view ns, std::string_view name) {
    std::string s;
    if (!ns.empty()) {
      s += '{';
      s += ns;
      s += '}';
    }
    s += name;
    return s;
  }

  // A name for a message: control bytes and bytes beyond ASCII as \xhh,
  // so the message itself is plain text.
  static std::string printable(std::string_view s) {
    const char digits[] = "0123456789abcdef";
    std::string r;
    for (char c : s) {
      auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u >= 0x7F) {
        r += "\\x";
        r += digits[u >> 4];
        r += digits[u & 15U];
      } else
        r += c;
    }
    return r;
  }

  // Checks.

  static bool ncname(std::string_view s) {
    if (s.empty())
      return false;
    bool ascii = true;
    for (std::size_t i = 0; i < s.size() && ascii; ++i) {
      char c = s[i];
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')
        continue;
      if (i > 0 && ((c >= '0' && c <= '9') || c == '-' || c == '.'))
        continue;
      if (static_cast<unsigned char>(c) < 0x80)
        return false;
      ascii = false;
    }
    return ascii ||
           parser::non_validating::is_xml_ncname(s.data(), s.data() + s.size());
  }

  // Checks s as what (of about, when given); the message is built only
  // for a fault.
  void check(std::string_view s, unsigned char escape, const char* what,
             std::string_view about, bool& escapes) {
    bits::text_fault f =
        bits::check_text(s.data(), s.data() + s.size(), escape, escapes);
    if (f.what != bits::text_fault::none)
      refuse_text(f, what, about);
  }

  // Kept out of line: the checks above run for every text and name.
  [[noreturn, gnu::noinline]] void refuse_text(const bits::text_fault& f,
                                               const char* what,
                                               std::string_view about) {
    std::string where = what;
    if (!about.empty())
      where += " '" + printable(about) + "'";
    if (f.what == bits::text_fault::malformed)
      fail(reason::malformed_utf8, "malformed UTF-8 at byte " +
                                       std::to_string(f.offset) + " of " +
                                       where);
    const char digits[] = "0123456789ABCDEF";
    std::string u = "U+";
    int width = f.character > 0xFFFF ? 6 : 4;
    for (int i = width - 1; i >= 0; --i)
      u += digits[(f.character >> (4 * i)) & 15U];
    fail(reason::invalid_character, "character " + u + " at byte " +
                                        std::to_string(f.offset) + " of " +
                                        where + " cannot appear in XML");
  }

  void check_namespace_text(std::string_view ns, const char* what,
                            std::string_view about) {
    if (ns.empty())
      return;
    bool escapes = false;
    check(ns, bits::escape_in_attribute, what, about, escapes);
    if (ns == xmlns_namespace)
      fail(reason::invalid_namespace, std::string("the xmlns namespace as ") +
                                          what + " '" + printable(about) + "'");
  }

  // Everything an attribute call checks before it writes: an open start
  // tag, the name, the namespace, and no attribute of the same name yet.
  void prepare_attribute(std::string_view ns, std::string_view name) {
    usable();
    if (frames_.empty())
      fail(reason::outside_element,
           "attribute '" + printable(name) + "' outside an element");
    if (state_ != state::start_tag)
      fail(reason::attribute_after_content,
           "attribute '" + printable(name) + "' after content");
    if (!ncname(name) || (ns.empty() && name == "xmlns"))
      fail(reason::invalid_name,
           "invalid attribute name '" + printable(name) + "'");
    check_namespace_text(ns, "namespace of attribute", name);
    key_.clear();
    key_ += '\x01';
    key_ += ns;
    key_ += '\x02';
    key_ += name;
    key_ += '\x03';
    if (attributes_.find(key_) != std::string::npos)
      fail(reason::duplicate_attribute,
           "duplicate attribute '" + expanded(ns, name) + "'");
  }

  void check_qname_value(std::string_view ns, std::string_view name) {
    if (!ncname(name))
      fail(reason::invalid_name,
           "invalid QName local name '" + printable(name) + "'");
    check_namespace_text(ns, "namespace of QName", name);
    if (ns.empty()) {
      const binding* d = find_binding_of_prefix("");
      if (d != nullptr && !d->uri.empty())
        fail(reason::invalid_namespace,
             "QName '" + std::string(name) +
                 "' in no namespace under a default namespace");
    } else if (find_prefix(ns, false) == nullptr && state_ != state::start_tag)
      fail(reason::invalid_namespace, "namespace '" + std::string(ns) +
                                          "' of QName '" + std::string(name) +
                                          "' not in scope");
  }

  // The prefix for a checked QName value in ns, declared on the open start
  // tag when none is in scope; null for no namespace.
  const std::string* qname_prefix(std::string_view ns) {
    if (ns.empty())
      return nullptr;
    const std::string* p = find_prefix(ns, false);
    if (p == nullptr) {
      p = &new_binding(ns);
      put_declaration(bindings_.back());
    }
    return p;
  }

  // Namespaces.

  // The prefix bound to uri in scope, not hidden by a later binding of the
  // same prefix; with need_prefix the default namespace does not count.
  const std::string* find_prefix(std::string_view uri, bool need_prefix) const {
    for (std::size_t i = bindings_.size(); i-- > 0;) {
      const binding& b = bindings_[i];
      if (b.uri != uri || (need_prefix && b.prefix.empty()))
        continue;
      bool hidden = false;
      for (std::size_t j = i + 1; j < bindings_.size() && !hidden; ++j)
        hidden = bindings_[j].prefix == b.prefix;
      if (!hidden)
        return &b.prefix;
    }
    return nullptr;
  }

  const binding* find_binding_of_prefix(std::string_view prefix) const {
    for (std::size_t i = bindings_.size(); i-- > 0;)
      if (bindings_[i].prefix == prefix)
        return &bindings_[i];
    return nullptr;
  }

  // A binding of uri to a prefix not in scope, added to the innermost
  // element; its declaration is the caller's to write.
  const std::string& new_binding(std::string_view uri) {
    std::string prefix;
    if (uri == xsi_namespace && find_binding_of_prefix("xsi") == nullptr)
      prefix = "xsi";
    while (prefix.empty()) {
      std::string p = "p" + std::to_string(next_prefix_++);
      bool used = find_binding_of_prefix(p) != nullptr;
      for (const binding& b : registered_)
        used = used || b.prefix == p;
      if (!used)
        prefix = p;
    }
    bindings_.push_back({std::string(uri), prefix});
    return bindings_.back().prefix;
  }

  void declare_registered() {
    for (const binding& b : registered_)
      bindings_.push_back(b);
    for (const std::string& uri : pending_)
      if (find_prefix(uri, true) == nullptr)
        new_binding(uri);
    registered_.clear();
    pending_.clear();
  }

  void put_declaration(const binding& b) {
    if (b.prefix.empty())
      put(" xmlns=\"");
    else {
      put(" xmlns:");
      put(b.prefix.data(), b.prefix.size());
      put("=\"");
    }
    put_escaped(b.uri, bits::escape_in_attribute);
    put('"');
  }

  // Writes a checked attribute: value_ns empty and value as it is, or the
  // QName {value_ns}value with its prefix.
  void write_attribute(std::string_view ns, std::string_view name,
                       std::string_view value_ns, std::string_view value) {
    // Copied: declaring the attribute's namespace may move the bindings.
    value_prefix_.clear();
    if (const std::string* p = qname_prefix(value_ns))
      value_prefix_ = *p;
    const std::string* prefix = nullptr;
    if (!ns.empty()) {
      prefix = find_prefix(ns, true);
      if (prefix == nullptr) {
        prefix = &new_binding(ns);
        put_declaration(bindings_.back());
      }
    }
    put(' ');
    if (prefix != nullptr) {
      put(prefix->data(), prefix->size());
      put(':');
    }
    put(name.data(), name.size());
    put("=\"");
    if (!value_prefix_.empty()) {
      put(value_prefix_.data(), value_prefix_.size());
      put(':');
    }
    put_escaped(value, bits::escape_in_attribute);
    put('"');
    attributes_ += key_;
  }

  // Elements and markup.

  void close_element() {
    frame& f = frames_.back();
    if (state_ == state::start_tag)
      put("/>");
    else {
      if (options_.pretty && f.children && !f.text)
        put_indent(frames_.size() - 1);
      put("</");
      put(names_.data() + f.qname, f.qname_size);
      put('>');
    }
    bindings_.resize(f.bindings);
    names_.resize(f.uri);
    frames_.pop_back();
    state_ = frames_.empty() ? state::epilog : state::content;
  }

  // A comment or processing instruction: inside an element, like a child.
  void start_markup() {
    if (state_ == state::start_tag)
      put('>');
    if (!frames_.empty()) {
      frame& parent = frames_.back();
      parent.children = true;
      if (options_.pretty && !parent.text)
        put_indent(frames_.size());
      state_ = state::content;
    } else if (options_.pretty && state_ == state::epilog)
      put('\n');
  }

  void end_markup() {
    if (frames_.empty() && options_.pretty && state_ == state::prolog)
      put('\n');
  }

  // Output.

  // A line break and depth levels of indentation, in one copy when they
  // fit in the line below.
  void put_indent(std::size_t depth) {
    static const char line[] = "\n                                ";
    std::size_t n = depth * options_.indent;
    if (n < sizeof line - 1) {
      put(line, n + 1);
      return;
    }
    put('\n');
    while (n != 0) {
      std::size_t k = n < sizeof line - 2 ? n : sizeof line - 2;
      put(line + 1, k);
      n -= k;
    }
  }

  void put_escaped(std::string_view s, unsigned char escape) {
    const char* run = s.data();
    const char* e = s.data() + s.size();
    for (const char* p = run; p != e; ++p) {
      std::string_view r = bits::escape_of(*p, escape);
      if (r.empty())
        continue;
      put(run, static_cast<std::size_t>(p - run));
      put(r.data(), r.size());
      run = p + 1;
    }
    put(run, static_cast<std::size_t>(e - run));
  }

  void put(char c) {
    if (used_ == capacity_)
      drain();
    buffer_[used_++] = c;
  }

  template <std::size_t N>
  void put(const char (&s)[N]) {
    put(s, N - 1);
  }

  void put(const char* s, std::size_t n) {
    if (n == 0)
      return;
    if (n <= capacity_ - used_) {
      std::memcpy(buffer_.get() + used_, s, n);
      used_ += n;
      return;
    }
    drain();
    if (n >= capacity_) {
      std::string why;
      if (!emit(s, n, why))
        fail_output(why);
      return;
    }
    std::memcpy(buffer_.get(), s, n);
    used_ = n;
  }

  void drain() {
    std::string why;
    std::size_t n = used_;
    used_ = 0;
    if (!emit(buffer_.get(), n, why))
      fail_output(why);
  }

  bool emit(const char* s, std::size_t n, std::string& why) noexcept {
    if (n == 0)
      return true;
    try {
      if (out_->write(s, n))
        return true;
      why = "the output refused the write";
    } catch (const std::exception& e) {
      why = e.what();
    } catch (...) {
      why = "the output threw";
    }
    return false;
  }

  bool flush_output(std::string& why) noexcept {
    try {
      if (out_->flush())
        return true;
      why = "the output refused to flush";
    } catch (const std::exception& e) {
      why = e.what();
    } catch (...) {
      why = "the output threw";
    }
    return false;
  }

  std::unique_ptr<output> out_;
  writer_options options_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_;
  state state_;
  unsigned long next_prefix_;
  std::vector<frame> frames_;
  std::string names_;
  std::vector<binding> bindings_;
  std::vector<binding> registered_;
  std::vector<std::string> pending_;
  std::string attributes_;
  std::string key_;
  std::string value_prefix_;
  std::string scratch_;
  std::string first_error_;
};

} // namespace serializer
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_SERIALIZER_WRITER_HXX
