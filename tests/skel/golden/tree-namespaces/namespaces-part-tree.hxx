#ifndef ZEMRO_SKEL_NAMESPACES_PART_TREE_HXX
#define ZEMRO_SKEL_NAMESPACES_PART_TREE_HXX

// The object model of namespaces-part.xsd, written by zemro-skel: a class per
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

#include "namespaces-part-skeleton.hxx"

namespace parts::v1::tree {
class part_type;

// The anonymous type of element 'part' as an object.
class part_type {
public:
  std::string title{};

  bool operator==(const part_type& o) const;
  bool operator!=(const part_type& o) const { return !(*this == o); }
};

inline bool part_type::operator==(const part_type& o) const {
  return title == o.title;
}

} // namespace parts::v1::tree

namespace parts::v1::tree::_zemro_impl {

// Fills an object of the anonymous type of element 'part' from what its
// skeleton receives; post() hands it over.
class part_type : public ::parts::v1::part_type<::parts::v1::tree::part_type, std::string> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::parts::v1::tree::part_type post() override {
    ::parts::v1::tree::part_type r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::parts::v1::part_type<::parts::v1::tree::part_type, std::string>::_reset();
  }

  void title(const std::string& v) override {
    _zemro_objects_.back().title = v;
  }

private:
  std::vector<::parts::v1::tree::part_type> _zemro_objects_;
};

} // namespace parts::v1::tree::_zemro_impl

namespace parts::v1 {

// Reads documents whose root is part into objects: a parser implementation per
// type it reaches, wired to one another. Each complex type's implementation is
// at the call named like its setter in part_parsers, to set the callbacks that
// take repeated children as they are read. D is the binding's document, as for
// part_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class part_reader {
public:
  part_reader() {
    _zemro_part_type_.title_parser(_zemro_string_);
  }

  part_reader(const part_reader&) = delete;
  part_reader& operator=(const part_reader&) = delete;

  ::parts::v1::tree::_zemro_impl::part_type& part_type() { return _zemro_part_type_; }

  // Parses with the arguments of ::parts::v1::part_document<X, D>::parse() and returns
  // the root's object.
  template <typename... _zemro_a>
  ::parts::v1::tree::part_type parse(_zemro_a&&... a) {
    ::parts::v1::part_document<::parts::v1::tree::part_type, D> doc(_zemro_part_type_);
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  ::parts::v1::tree::_zemro_impl::part_type _zemro_part_type_;
  ::xml_schema::string _zemro_string_;
};

// Reads a whole document whose root is part through the binding's
// document D (by default the Xerces-C one, which validates; or
// zemro::cxx::parser::expat::document), with the arguments of ::parts::v1::part_document's
// parse(): a file name or a stream, and the binding's flags and properties.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document,
          typename... _zemro_a>
::parts::v1::tree::part_type read_part(_zemro_a&&... a) {
  part_reader<D> r;
  return r.parse(std::forward<_zemro_a>(a)...);
}

} // namespace parts::v1

namespace parts::v1::tree {

inline void write_content(zemro::cxx::serializer::writer& w, const ::parts::v1::tree::part_type& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::parts::v1::tree::part_type& o);

// Writes the attributes and content of o, of the anonymous type of element
// 'part', into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::parts::v1::tree::part_type& o) {
  w.start_element("", "title");
  w.text(o.title);
  w.end_element();
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::parts::v1::tree::part_type& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

} // namespace parts::v1::tree

namespace parts::v1 {

// Writes o as the root element part on w: its start tag, with the
// namespaces the document uses declared there while the root is still to
// come (those registered on w already keep their prefixes), its attributes
// and content, and its end tag; not w.end().
inline void write_part(zemro::cxx::serializer::writer& w, const ::parts::v1::tree::part_type& o) {
  if (w.before_root()) {
    if (!w.registered("urn:example:part"))
      w.add_namespace("urn:example:part");
  }
  ::parts::v1::tree::write(w, "urn:example:part", "part", o);
}

// Writes o as a whole document to os: the XML declaration as opt says,
// the root part, and the end.
inline void write_part(std::ostream& os, const ::parts::v1::tree::part_type& o,
    const zemro::cxx::serializer::writer_options& opt = {}) {
  zemro::cxx::serializer::writer w(os, opt);
  write_part(w, o);
  w.end();
}

} // namespace parts::v1

#endif // ZEMRO_SKEL_NAMESPACES_PART_TREE_HXX
