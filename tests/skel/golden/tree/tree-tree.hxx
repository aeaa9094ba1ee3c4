#ifndef ZEMRO_SKEL_TREE_TREE_HXX
#define ZEMRO_SKEL_TREE_TREE_HXX

// The object model of tree.xsd, written by zemro-skel: a class per complex
// type, the parser implementations that fill them, a read function per root,
// and the writers that serialize the objects.

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cxx/parser/ro-string.hxx>
#include <cxx/serializer/writer.hxx>

#include "tree-skeleton.hxx"

namespace tree_case::tree {
class node;
class pick_type;

// The type 'node' as an object.
class node {
public:
  std::string label{};
  std::vector<::tree_case::tree::node> next;

  bool operator==(const node& o) const;
  bool operator!=(const node& o) const { return !(*this == o); }
};

// The anonymous type of element 'pick' as an object. The branches of a choice
// are optional members, of which a valid document sets one.
class pick_type {
public:
  std::optional<std::string> class_;
  int size{};
  std::optional<int> number;
  std::optional<std::string> word;
  ::tree_case::tree::node chain{};

  bool operator==(const pick_type& o) const;
  bool operator!=(const pick_type& o) const { return !(*this == o); }
};

inline bool node::operator==(const node& o) const {
  return label == o.label &&
         next == o.next;
}

inline bool pick_type::operator==(const pick_type& o) const {
  return class_ == o.class_ &&
         size == o.size &&
         number == o.number &&
         word == o.word &&
         chain == o.chain;
}

} // namespace tree_case::tree

namespace tree_case::tree::_zemro_impl {

// Fills an object of the type 'node' from what its skeleton receives; post()
// hands it over.
class node : public ::tree_case::node<::tree_case::tree::node, std::string, ::tree_case::tree::node> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::tree_case::tree::node post() override {
    ::tree_case::tree::node r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::tree_case::node<::tree_case::tree::node, std::string, ::tree_case::tree::node>::_reset();
  }

  void label(const std::string& v) override {
    _zemro_objects_.back().label = v;
  }

  void next(const ::tree_case::tree::node& v) override {
    _zemro_objects_.back().next.push_back(std::move(const_cast<::tree_case::tree::node&>(v)));
  }

  void next_nil() override {
    this->next_parser_->post();
    _zemro_objects_.back().next.clear();
  }

private:
  std::vector<::tree_case::tree::node> _zemro_objects_;
};

// Fills an object of the anonymous type of element 'pick' from what its
// skeleton receives; post() hands it over.
class pick_type : public ::tree_case::pick_type<::tree_case::tree::pick_type, int, std::string, ::tree_case::tree::node, void> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::tree_case::tree::pick_type post() override {
    ::tree_case::tree::pick_type r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::tree_case::pick_type<::tree_case::tree::pick_type, int, std::string, ::tree_case::tree::node, void>::_reset();
  }

  void number(const int& v) override {
    _zemro_objects_.back().number = v;
  }

  void word(const std::string& v) override {
    _zemro_objects_.back().word = v;
  }

  void chain(const ::tree_case::tree::node& v) override {
    _zemro_objects_.back().chain = std::move(const_cast<::tree_case::tree::node&>(v));
  }

  void class_(const std::string& v) override {
    _zemro_objects_.back().class_ = v;
  }

  void size(const int& v) override {
    _zemro_objects_.back().size = v;
  }

private:
  std::vector<::tree_case::tree::pick_type> _zemro_objects_;
};

} // namespace tree_case::tree::_zemro_impl

namespace tree_case {

// Reads documents whose root is pick into objects: a parser implementation per
// type it reaches, wired to one another. Each complex type's implementation is
// at the call named like its setter in pick_parsers, to set the callbacks that
// take repeated children as they are read. D is the binding's document, as for
// pick_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class pick_reader {
public:
  pick_reader() {
    _zemro_pick_type_.number_parser(_zemro_int__);
    _zemro_pick_type_.word_parser(_zemro_string_);
    _zemro_pick_type_.chain_parser(_zemro_node_);
    _zemro_pick_type_.extra_parser(_zemro_any_type_);
    _zemro_node_.label_parser(_zemro_string_);
    _zemro_node_.next_parser(_zemro_node_);
  }

  pick_reader(const pick_reader&) = delete;
  pick_reader& operator=(const pick_reader&) = delete;

  ::tree_case::tree::_zemro_impl::pick_type& pick_type() { return _zemro_pick_type_; }

  ::tree_case::tree::_zemro_impl::node& node() { return _zemro_node_; }

  // Parses with the arguments of ::tree_case::pick_document<X, D>::parse() and returns
  // the root's object.
  template <typename... _zemro_a>
  ::tree_case::tree::pick_type parse(_zemro_a&&... a) {
    ::tree_case::pick_document<::tree_case::tree::pick_type, D> doc(_zemro_pick_type_);
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  ::tree_case::tree::_zemro_impl::pick_type _zemro_pick_type_;
  ::xml_schema::int_ _zemro_int__;
  ::xml_schema::string _zemro_string_;
  ::tree_case::tree::_zemro_impl::node _zemro_node_;
  zemro::cxx::parser::non_validating::any_content<char> _zemro_any_type_;
};

// Reads a whole document whose root is pick through the binding's
// document D (by default the Xerces-C one, which validates; or
// zemro::cxx::parser::expat::document), with the arguments of ::tree_case::pick_document's
// parse(): a file name or a stream, and the binding's flags and properties.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document,
          typename... _zemro_a>
::tree_case::tree::pick_type read_pick(_zemro_a&&... a) {
  pick_reader<D> r;
  return r.parse(std::forward<_zemro_a>(a)...);
}

} // namespace tree_case

namespace tree_case::tree {

inline void write_content(zemro::cxx::serializer::writer& w, const ::tree_case::tree::node& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree_case::tree::node& o);

inline void write_content(zemro::cxx::serializer::writer& w, const ::tree_case::tree::pick_type& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree_case::tree::pick_type& o);

// Writes the attributes and content of o, of the type 'node', into the element
// open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::tree_case::tree::node& o) {
  w.start_element("", "label");
  w.text(o.label);
  w.end_element();
  for (const auto& v : o.next) {
    ::tree_case::tree::write(w, "", "next", v);
  }
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree_case::tree::node& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

// Writes the attributes and content of o, of the anonymous type of element
// 'pick', into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::tree_case::tree::pick_type& o) {
  if (o.class_) {
    w.attribute("", "class", (*o.class_));
  }
  w.attribute("", "size", o.size);
  if (o.number) {
    w.start_element("", "number");
    w.value((*o.number));
    w.end_element();
  }
  if (o.word) {
    w.start_element("", "word");
    w.text((*o.word));
    w.end_element();
  }
  ::tree_case::tree::write(w, "", "chain", o.chain);
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree_case::tree::pick_type& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

} // namespace tree_case::tree

namespace tree_case {

// Writes o as the root element pick on w: its start tag, with the
// namespaces the document uses declared there while the root is still to
// come (those registered on w already keep their prefixes), its attributes
// and content, and its end tag; not w.end().
inline void write_pick(zemro::cxx::serializer::writer& w, const ::tree_case::tree::pick_type& o) {
  if (w.before_root()) {
    if (!w.registered(zemro::cxx::serializer::writer::xsi_namespace))
      w.add_namespace(zemro::cxx::serializer::writer::xsi_namespace);
  }
  ::tree_case::tree::write(w, "", "pick", o);
}

// Writes o as a whole document to os: the XML declaration as opt says,
// the root pick, and the end.
inline void write_pick(std::ostream& os, const ::tree_case::tree::pick_type& o,
    const zemro::cxx::serializer::writer_options& opt = {}) {
  zemro::cxx::serializer::writer w(os, opt);
  write_pick(w, o);
  w.end();
}

} // namespace tree_case

#endif // ZEMRO_SKEL_TREE_TREE_HXX
