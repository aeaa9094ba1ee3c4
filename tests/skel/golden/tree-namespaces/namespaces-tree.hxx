#ifndef ZEMRO_SKEL_NAMESPACES_TREE_HXX
#define ZEMRO_SKEL_NAMESPACES_TREE_HXX

// The object model of namespaces.xsd, written by zemro-skel: a class per
// complex type, the parser implementations that fill them, a read function per
// root, and the writers that serialize the objects.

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

#include "namespaces-skeleton.hxx"
#include "namespaces-part-tree.hxx"

namespace shop::tree {
class doc_type;

// The anonymous type of element 'doc' as an object.
class doc_type {
public:
  std::optional<std::string> lang;
  std::optional<std::string> code;
  std::string title{};
  std::vector<::parts::v1::tree::part_type> part;

  bool operator==(const doc_type& o) const;
  bool operator!=(const doc_type& o) const { return !(*this == o); }
};

inline bool doc_type::operator==(const doc_type& o) const {
  return lang == o.lang &&
         code == o.code &&
         title == o.title &&
         part == o.part;
}

} // namespace shop::tree

namespace shop::tree::_zemro_impl {

// Fills an object of the anonymous type of element 'doc' from what its skeleton
// receives; post() hands it over.
class doc_type : public ::shop::doc_type<::shop::tree::doc_type, std::string, ::parts::v1::tree::part_type> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::shop::tree::doc_type post() override {
    ::shop::tree::doc_type r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::shop::doc_type<::shop::tree::doc_type, std::string, ::parts::v1::tree::part_type>::_reset();
  }

  // Hands each part child to f as it is read, in place of keeping it in the
  // object; an empty f keeps them again.
  void on_part(std::function<void(::parts::v1::tree::part_type&&)> f) {
    _zemro_part_stream_ = std::move(f);
  }

  void title(const std::string& v) override {
    _zemro_objects_.back().title = v;
  }

  void part(const ::parts::v1::tree::part_type& v) override {
    if (_zemro_part_stream_) {
      ::parts::v1::tree::part_type each(std::move(const_cast<::parts::v1::tree::part_type&>(v)));
      _zemro_part_stream_(std::move(each));
    } else {
      _zemro_objects_.back().part.push_back(std::move(const_cast<::parts::v1::tree::part_type&>(v)));
    }
  }

  void lang(const std::string& v) override {
    _zemro_objects_.back().lang = v;
  }

  void code(const std::string& v) override {
    _zemro_objects_.back().code = v;
  }

private:
  std::vector<::shop::tree::doc_type> _zemro_objects_;
  std::function<void(::parts::v1::tree::part_type&&)> _zemro_part_stream_;
};

} // namespace shop::tree::_zemro_impl

namespace shop {

// Reads documents whose root is doc into objects: a parser implementation per
// type it reaches, wired to one another. Each complex type's implementation is
// at the call named like its setter in doc_parsers, to set the callbacks that
// take repeated children as they are read. D is the binding's document, as for
// doc_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class doc_reader {
public:
  doc_reader() {
    _zemro_doc_type_.title_parser(_zemro_string_);
    _zemro_doc_type_.part_parser(_zemro_part_type_);
    _zemro_part_type_.title_parser(_zemro_string_);
  }

  doc_reader(const doc_reader&) = delete;
  doc_reader& operator=(const doc_reader&) = delete;

  ::shop::tree::_zemro_impl::doc_type& doc_type() { return _zemro_doc_type_; }

  ::parts::v1::tree::_zemro_impl::part_type& part_type() { return _zemro_part_type_; }

  // Parses with the arguments of ::shop::doc_document<X, D>::parse() and returns
  // the root's object.
  template <typename... _zemro_a>
  ::shop::tree::doc_type parse(_zemro_a&&... a) {
    ::shop::doc_document<::shop::tree::doc_type, D> doc(_zemro_doc_type_);
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  ::shop::tree::_zemro_impl::doc_type _zemro_doc_type_;
  ::xml_schema::string _zemro_string_;
  ::parts::v1::tree::_zemro_impl::part_type _zemro_part_type_;
};

// Reads a whole document whose root is doc through the binding's
// document D (by default the Xerces-C one, which validates; or
// zemro::cxx::parser::expat::document), with the arguments of ::shop::doc_document's
// parse(): a file name or a stream, and the binding's flags and properties.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document,
          typename... _zemro_a>
::shop::tree::doc_type read_doc(_zemro_a&&... a) {
  doc_reader<D> r;
  return r.parse(std::forward<_zemro_a>(a)...);
}

} // namespace shop

namespace shop::tree {

inline void write_content(zemro::cxx::serializer::writer& w, const ::shop::tree::doc_type& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::shop::tree::doc_type& o);

// Writes the attributes and content of o, of the anonymous type of element
// 'doc', into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::shop::tree::doc_type& o) {
  if (o.lang) {
    w.attribute("", "lang", (*o.lang));
  }
  if (o.code) {
    w.attribute("http://example.com/shop/2024", "code", (*o.code));
  }
  w.start_element("http://example.com/shop/2024", "title");
  w.text(o.title);
  w.end_element();
  for (const auto& v : o.part) {
    ::parts::v1::tree::write(w, "urn:example:part", "part", v);
  }
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::shop::tree::doc_type& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

} // namespace shop::tree

namespace shop {

// Writes o as the root element doc on w: its start tag, with the
// namespaces the document uses declared there while the root is still to
// come (those registered on w already keep their prefixes), its attributes
// and content, and its end tag; not w.end().
inline void write_doc(zemro::cxx::serializer::writer& w, const ::shop::tree::doc_type& o) {
  if (w.before_root()) {
    if (!w.registered("http://example.com/shop/2024"))
      w.add_namespace("http://example.com/shop/2024");
    if (!w.registered("urn:example:part"))
      w.add_namespace("urn:example:part");
  }
  ::shop::tree::write(w, "http://example.com/shop/2024", "doc", o);
}

// Writes o as a whole document to os: the XML declaration as opt says,
// the root doc, and the end.
inline void write_doc(std::ostream& os, const ::shop::tree::doc_type& o,
    const zemro::cxx::serializer::writer_options& opt = {}) {
  zemro::cxx::serializer::writer w(os, opt);
  write_doc(w, o);
  w.end();
}

} // namespace shop

#endif // ZEMRO_SKEL_NAMESPACES_TREE_HXX
