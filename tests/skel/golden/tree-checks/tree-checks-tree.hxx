#ifndef ZEMRO_SKEL_TREE_CHECKS_TREE_HXX
#define ZEMRO_SKEL_TREE_CHECKS_TREE_HXX

// The object model of tree-checks.xsd, written by zemro-skel: a class per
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
#include <cxx/serializer/checked-content.hxx>
#include <cxx/serializer/checked-text.hxx>
#include <cxx/serializer/writer.hxx>

#include "tree-checks-skeleton.hxx"

namespace checked_home::tree {
class home_type;

// The anonymous type of element 'home' as an object. The branches of a choice
// are optional members, of which a valid document sets one.
class home_type {
public:
  std::optional<std::string> cat;
  std::optional<std::string> dog;
  std::vector<std::string> room;
  std::optional<std::string> owner;
  std::optional<std::string> tenant;
  std::optional<std::string> key;
  std::optional<std::string> code;

  bool operator==(const home_type& o) const;
  bool operator!=(const home_type& o) const { return !(*this == o); }
};

inline bool home_type::operator==(const home_type& o) const {
  return cat == o.cat &&
         dog == o.dog &&
         room == o.room &&
         owner == o.owner &&
         tenant == o.tenant &&
         key == o.key &&
         code == o.code;
}

} // namespace checked_home::tree

namespace checked_home::tree::_zemro_impl {

// Fills an object of the anonymous type of element 'home' from what its
// skeleton receives; post() hands it over.
class home_type : public ::checked_home::home_type<::checked_home::tree::home_type, std::string, std::string, std::string, std::string, std::string, std::string, std::string> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::checked_home::tree::home_type post() override {
    ::checked_home::tree::home_type r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::checked_home::home_type<::checked_home::tree::home_type, std::string, std::string, std::string, std::string, std::string, std::string, std::string>::_reset();
  }

  // Hands each room child to f as it is read, in place of keeping it in the
  // object; an empty f keeps them again.
  void on_room(std::function<void(std::string&&)> f) {
    _zemro_room_stream_ = std::move(f);
  }

  void cat(const std::string& v) override {
    _zemro_objects_.back().cat = v;
  }

  void dog(const std::string& v) override {
    _zemro_objects_.back().dog = v;
  }

  void room(const std::string& v) override {
    if (_zemro_room_stream_) {
      std::string each(v);
      _zemro_room_stream_(std::move(each));
    } else {
      _zemro_objects_.back().room.push_back(v);
    }
  }

  void owner(const std::string& v) override {
    _zemro_objects_.back().owner = v;
  }

  void tenant(const std::string& v) override {
    _zemro_objects_.back().tenant = v;
  }

  void key(const std::string& v) override {
    _zemro_objects_.back().key = v;
  }

  void code(const std::string& v) override {
    _zemro_objects_.back().code = v;
  }

private:
  std::vector<::checked_home::tree::home_type> _zemro_objects_;
  std::function<void(std::string&&)> _zemro_room_stream_;
};

} // namespace checked_home::tree::_zemro_impl

namespace checked_home {

// Reads documents whose root is home into objects: a parser implementation per
// type it reaches, wired to one another. Each complex type's implementation is
// at the call named like its setter in home_parsers, to set the callbacks that
// take repeated children as they are read. D is the binding's document, as for
// home_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class home_reader {
public:
  home_reader() {
    _zemro_home_type_.cat_parser(_zemro_string_);
    _zemro_home_type_.dog_parser(_zemro_string_);
    _zemro_home_type_.room_parser(_zemro_string_);
    _zemro_home_type_.owner_parser(_zemro_string_);
    _zemro_home_type_.tenant_parser(_zemro_string_);
    _zemro_home_type_.key_parser(_zemro_string_);
    _zemro_home_type_.code_parser(_zemro_string_);
  }

  home_reader(const home_reader&) = delete;
  home_reader& operator=(const home_reader&) = delete;

  ::checked_home::tree::_zemro_impl::home_type& home_type() { return _zemro_home_type_; }

  // Parses with the arguments of ::checked_home::home_document<X, D>::parse() and returns
  // the root's object.
  template <typename... _zemro_a>
  ::checked_home::tree::home_type parse(_zemro_a&&... a) {
    ::checked_home::home_document<::checked_home::tree::home_type, D> doc(_zemro_home_type_);
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  ::checked_home::tree::_zemro_impl::home_type _zemro_home_type_;
  ::xml_schema::string _zemro_string_;
};

// Reads a whole document whose root is home through the binding's
// document D (by default the Xerces-C one, which validates; or
// zemro::cxx::parser::expat::document), with the arguments of ::checked_home::home_document's
// parse(): a file name or a stream, and the binding's flags and properties.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document,
          typename... _zemro_a>
::checked_home::tree::home_type read_home(_zemro_a&&... a) {
  home_reader<D> r;
  return r.parse(std::forward<_zemro_a>(a)...);
}

} // namespace checked_home

namespace checked_home::tree {

inline void write_content(zemro::cxx::serializer::writer& w, const ::checked_home::tree::home_type& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::checked_home::tree::home_type& o);

// Writes the attributes and content of o, of the anonymous type of element
// 'home', into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::checked_home::tree::home_type& o) {
  zemro::cxx::serializer::check_count(w, "room", o.room.size(), 2, 3);
  zemro::cxx::serializer::check_choice(w, "'cat', 'dog'",
      static_cast<std::size_t>(o.cat.has_value()) +
      static_cast<std::size_t>(o.dog.has_value()),
      true);
  zemro::cxx::serializer::check_choice(w, "'owner', 'tenant'",
      static_cast<std::size_t>(o.owner.has_value()) +
      static_cast<std::size_t>(o.tenant.has_value()),
      true);
  zemro::cxx::serializer::check_choice(w, "'key', 'code'",
      static_cast<std::size_t>(o.key.has_value()) +
      static_cast<std::size_t>(o.code.has_value()),
      false);
  if (o.cat) {
    w.start_element("", "cat");
    w.text((*o.cat));
    w.end_element();
  }
  if (o.dog) {
    w.start_element("", "dog");
    w.text((*o.dog));
    w.end_element();
  }
  for (const auto& v : o.room) {
    w.start_element("", "room");
    w.text(v);
    w.end_element();
  }
  if (o.owner) {
    w.start_element("", "owner");
    w.text((*o.owner));
    w.end_element();
  }
  if (o.tenant) {
    w.start_element("", "tenant");
    w.text((*o.tenant));
    w.end_element();
  }
  if (o.key) {
    w.start_element("", "key");
    w.text((*o.key));
    w.end_element();
  }
  if (o.code) {
    w.start_element("", "code");
    w.text((*o.code));
    w.end_element();
  }
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::checked_home::tree::home_type& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

} // namespace checked_home::tree

namespace checked_home {

// Writes o as the root element home on w: its start tag, with the
// namespaces the document uses declared there while the root is still to
// come (those registered on w already keep their prefixes), its attributes
// and content, and its end tag; not w.end().
inline void write_home(zemro::cxx::serializer::writer& w, const ::checked_home::tree::home_type& o) {
  ::checked_home::tree::write(w, "", "home", o);
}

// Writes o as a whole document to os: the XML declaration as opt says,
// the root home, and the end.
inline void write_home(std::ostream& os, const ::checked_home::tree::home_type& o,
    const zemro::cxx::serializer::writer_options& opt = {}) {
  zemro::cxx::serializer::writer w(os, opt);
  write_home(w, o);
  w.end();
}

} // namespace checked_home

#endif // ZEMRO_SKEL_TREE_CHECKS_TREE_HXX
