#ifndef ZEMRO_SKEL_DERIVATION_TREE_HXX
#define ZEMRO_SKEL_DERIVATION_TREE_HXX

// The object model of derivation.xsd, written by zemro-skel: a class per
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

#include "derivation-skeleton.hxx"

namespace derivation::tree {
class shape;
class circle;
class ring;
class dot;
class drawing_type;

// The type 'shape' as an object.
class shape {
public:
  std::optional<std::string> id;
  std::string name{};

  bool operator==(const shape& o) const;
  bool operator!=(const shape& o) const { return !(*this == o); }
};

// The type 'circle' as an object, with the members of its base.
class circle : public ::derivation::tree::shape {
public:
  std::optional<bool> filled;
  double radius{};

  bool operator==(const circle& o) const;
  bool operator!=(const circle& o) const { return !(*this == o); }
};

// The type 'ring' as an object, with the members of its base.
class ring : public ::derivation::tree::circle {
public:
  double inner{};

  bool operator==(const ring& o) const;
  bool operator!=(const ring& o) const { return !(*this == o); }
};

// The type 'dot' as an object.
class dot {
public:
  std::optional<bool> filled;
  std::optional<std::string> id;
  std::string name{};
  double radius{};

  bool operator==(const dot& o) const;
  bool operator!=(const dot& o) const { return !(*this == o); }
};

// The anonymous type of element 'drawing' as an object.
class drawing_type {
public:
  ::derivation::tree::ring ring{};
  ::derivation::tree::dot dot{};

  bool operator==(const drawing_type& o) const;
  bool operator!=(const drawing_type& o) const { return !(*this == o); }
};

inline bool shape::operator==(const shape& o) const {
  return id == o.id &&
         name == o.name;
}

inline bool circle::operator==(const circle& o) const {
  return static_cast<const ::derivation::tree::shape&>(*this) == o &&
         filled == o.filled &&
         radius == o.radius;
}

inline bool ring::operator==(const ring& o) const {
  return static_cast<const ::derivation::tree::circle&>(*this) == o &&
         inner == o.inner;
}

inline bool dot::operator==(const dot& o) const {
  return filled == o.filled &&
         id == o.id &&
         name == o.name &&
         radius == o.radius;
}

inline bool drawing_type::operator==(const drawing_type& o) const {
  return ring == o.ring &&
         dot == o.dot;
}

} // namespace derivation::tree

namespace derivation::tree::_zemro_impl {

// Fills an object of the type 'shape' from what its skeleton receives; post()
// hands it over.
class shape : public ::derivation::shape<::derivation::tree::shape, std::string> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::derivation::tree::shape post() override {
    ::derivation::tree::shape r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::derivation::shape<::derivation::tree::shape, std::string>::_reset();
  }

  void name(const std::string& v) override {
    _zemro_objects_.back().name = v;
  }

  void id(const std::string& v) override {
    _zemro_objects_.back().id = v;
  }

private:
  std::vector<::derivation::tree::shape> _zemro_objects_;
};

// Fills an object of the type 'circle' from what its skeleton receives; post()
// hands it over.
class circle : public ::derivation::circle<::derivation::tree::circle, std::string, double> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::derivation::tree::circle post() override {
    ::derivation::tree::circle r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::derivation::circle<::derivation::tree::circle, std::string, double>::_reset();
  }

  void name(const std::string& v) override {
    _zemro_objects_.back().name = v;
  }

  void id(const std::string& v) override {
    _zemro_objects_.back().id = v;
  }

  void radius(const double& v) override {
    _zemro_objects_.back().radius = v;
  }

  void filled(const bool& v) override {
    _zemro_objects_.back().filled = v;
  }

private:
  std::vector<::derivation::tree::circle> _zemro_objects_;
};

// Fills an object of the type 'ring' from what its skeleton receives; post()
// hands it over.
class ring : public ::derivation::ring<::derivation::tree::ring, std::string, double, double> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::derivation::tree::ring post() override {
    ::derivation::tree::ring r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::derivation::ring<::derivation::tree::ring, std::string, double, double>::_reset();
  }

  void name(const std::string& v) override {
    _zemro_objects_.back().name = v;
  }

  void id(const std::string& v) override {
    _zemro_objects_.back().id = v;
  }

  void radius(const double& v) override {
    _zemro_objects_.back().radius = v;
  }

  void filled(const bool& v) override {
    _zemro_objects_.back().filled = v;
  }

  void inner(const double& v) override {
    _zemro_objects_.back().inner = v;
  }

private:
  std::vector<::derivation::tree::ring> _zemro_objects_;
};

// Fills an object of the type 'dot' from what its skeleton receives; post()
// hands it over.
class dot : public ::derivation::dot<::derivation::tree::dot, std::string, double> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::derivation::tree::dot post() override {
    ::derivation::tree::dot r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::derivation::dot<::derivation::tree::dot, std::string, double>::_reset();
  }

  void name(const std::string& v) override {
    _zemro_objects_.back().name = v;
  }

  void radius(const double& v) override {
    _zemro_objects_.back().radius = v;
  }

  void filled(const bool& v) override {
    _zemro_objects_.back().filled = v;
  }

  void id(const std::string& v) override {
    _zemro_objects_.back().id = v;
  }

private:
  std::vector<::derivation::tree::dot> _zemro_objects_;
};

// Fills an object of the anonymous type of element 'drawing' from what its
// skeleton receives; post() hands it over.
class drawing_type : public ::derivation::drawing_type<::derivation::tree::drawing_type, ::derivation::tree::ring, ::derivation::tree::dot> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::derivation::tree::drawing_type post() override {
    ::derivation::tree::drawing_type r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::derivation::drawing_type<::derivation::tree::drawing_type, ::derivation::tree::ring, ::derivation::tree::dot>::_reset();
  }

  void ring(const ::derivation::tree::ring& v) override {
    _zemro_objects_.back().ring = std::move(const_cast<::derivation::tree::ring&>(v));
  }

  void dot(const ::derivation::tree::dot& v) override {
    _zemro_objects_.back().dot = std::move(const_cast<::derivation::tree::dot&>(v));
  }

private:
  std::vector<::derivation::tree::drawing_type> _zemro_objects_;
};

} // namespace derivation::tree::_zemro_impl

namespace derivation {

// Reads documents whose root is drawing into objects: a parser implementation
// per type it reaches, wired to one another. Each complex type's implementation
// is at the call named like its setter in drawing_parsers, to set the callbacks
// that take repeated children as they are read. D is the binding's document, as
// for drawing_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class drawing_reader {
public:
  drawing_reader() {
    _zemro_drawing_type_.ring_parser(_zemro_ring_);
    _zemro_drawing_type_.dot_parser(_zemro_dot_);
    _zemro_ring_.name_parser(_zemro_string_);
    _zemro_ring_.radius_parser(_zemro_double__);
    _zemro_ring_.inner_parser(_zemro_double__);
    _zemro_dot_.name_parser(_zemro_string_);
    _zemro_dot_.radius_parser(_zemro_double__);
  }

  drawing_reader(const drawing_reader&) = delete;
  drawing_reader& operator=(const drawing_reader&) = delete;

  ::derivation::tree::_zemro_impl::drawing_type& drawing_type() { return _zemro_drawing_type_; }

  ::derivation::tree::_zemro_impl::ring& ring() { return _zemro_ring_; }

  ::derivation::tree::_zemro_impl::dot& dot() { return _zemro_dot_; }

  // Parses with the arguments of ::derivation::drawing_document<X, D>::parse() and returns
  // the root's object.
  template <typename... _zemro_a>
  ::derivation::tree::drawing_type parse(_zemro_a&&... a) {
    ::derivation::drawing_document<::derivation::tree::drawing_type, D> doc(_zemro_drawing_type_);
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  ::derivation::tree::_zemro_impl::drawing_type _zemro_drawing_type_;
  ::derivation::tree::_zemro_impl::ring _zemro_ring_;
  ::derivation::tree::_zemro_impl::dot _zemro_dot_;
  ::xml_schema::string _zemro_string_;
  ::xml_schema::double_ _zemro_double__;
};

// Reads a whole document whose root is drawing through the binding's
// document D (by default the Xerces-C one, which validates; or
// zemro::cxx::parser::expat::document), with the arguments of ::derivation::drawing_document's
// parse(): a file name or a stream, and the binding's flags and properties.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document,
          typename... _zemro_a>
::derivation::tree::drawing_type read_drawing(_zemro_a&&... a) {
  drawing_reader<D> r;
  return r.parse(std::forward<_zemro_a>(a)...);
}

} // namespace derivation

namespace derivation::tree {

inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::shape& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::shape& o);

inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::circle& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::circle& o);

inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::ring& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::ring& o);

inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::dot& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::dot& o);

inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::drawing_type& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::drawing_type& o);

// Writes the attributes and content of o, of the type 'shape', into the element
// open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::shape& o) {
  if (o.id) {
    w.attribute("", "id", (*o.id));
  }
  w.start_element("", "name");
  w.text(o.name);
  w.end_element();
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::shape& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

// Writes the attributes and content of o, of the type 'circle' (its base's
// members first), into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::circle& o) {
  if (o.id) {
    w.attribute("", "id", (*o.id));
  }
  if (o.filled) {
    w.attribute("", "filled", (*o.filled));
  }
  w.start_element("", "name");
  w.text(o.name);
  w.end_element();
  w.start_element("", "radius");
  w.value(o.radius);
  w.end_element();
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::circle& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

// Writes the attributes and content of o, of the type 'ring' (its base's
// members first), into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::ring& o) {
  if (o.id) {
    w.attribute("", "id", (*o.id));
  }
  if (o.filled) {
    w.attribute("", "filled", (*o.filled));
  }
  w.start_element("", "name");
  w.text(o.name);
  w.end_element();
  w.start_element("", "radius");
  w.value(o.radius);
  w.end_element();
  w.start_element("", "inner");
  w.value(o.inner);
  w.end_element();
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::ring& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

// Writes the attributes and content of o, of the type 'dot', into the element
// open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::dot& o) {
  if (o.filled) {
    w.attribute("", "filled", (*o.filled));
  }
  if (o.id) {
    w.attribute("", "id", (*o.id));
  }
  w.start_element("", "name");
  w.text(o.name);
  w.end_element();
  w.start_element("", "radius");
  w.value(o.radius);
  w.end_element();
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::dot& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

// Writes the attributes and content of o, of the anonymous type of element
// 'drawing', into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::derivation::tree::drawing_type& o) {
  ::derivation::tree::write(w, "", "ring", o.ring);
  ::derivation::tree::write(w, "", "dot", o.dot);
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::derivation::tree::drawing_type& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

} // namespace derivation::tree

namespace derivation {

// Writes o as the root element drawing on w: its start tag, with the
// namespaces the document uses declared there while the root is still to
// come (those registered on w already keep their prefixes), its attributes
// and content, and its end tag; not w.end().
inline void write_drawing(zemro::cxx::serializer::writer& w, const ::derivation::tree::drawing_type& o) {
  ::derivation::tree::write(w, "", "drawing", o);
}

// Writes o as a whole document to os: the XML declaration as opt says,
// the root drawing, and the end.
inline void write_drawing(std::ostream& os, const ::derivation::tree::drawing_type& o,
    const zemro::cxx::serializer::writer_options& opt = {}) {
  zemro::cxx::serializer::writer w(os, opt);
  write_drawing(w, o);
  w.end();
}

} // namespace derivation

#endif // ZEMRO_SKEL_DERIVATION_TREE_HXX
