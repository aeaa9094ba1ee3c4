#ifndef ZEMRO_SKEL_IDS_SKELETON_HXX
#define ZEMRO_SKEL_IDS_SKELETON_HXX

// Parser skeletons for the complex types of ids.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>
#include <vector>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/restriction.hxx>
#include <cxx/parser/validating/root-element.hxx>

namespace ids {

#ifndef ZEMRO_CHECKED_3ids_11code_parser
#define ZEMRO_CHECKED_3ids_11code_parser

// Reads a value of code: a text xml_schema::id reads, within the type's facets;
// any other text throws invalid_value (facet_violation for a facet's).
class code_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::id> {
public:
  code_parser()
      : restriction("code",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::max_length, "8"}};
};

#endif // ZEMRO_CHECKED_3ids_11code_parser

#ifndef ZEMRO_CHECKED_3ids_14targets_parser
#define ZEMRO_CHECKED_3ids_14targets_parser

// Reads a value of targets: a list of items, each read by xml_schema::idref;
// any other text throws invalid_value (facet_violation for a facet's).
class targets_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::list<::xml_schema::idref>> {
public:
  targets_parser()
      : restriction("targets",
                    zemro::cxx::parser::non_validating::whitespace::collapse) {}
};

#endif // ZEMRO_CHECKED_3ids_14targets_parser

namespace _zemro_ids_type {

// Callback for item elements; X: the value their parser yields.
template <typename X>
class _zemro_item {
public:
  virtual ~_zemro_item() = default;

  // Called at the end of every item element with its value.
  virtual void item(const X&) {}

  void _zemro_call_glue_item(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    item(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_item<void> {
public:
  virtual ~_zemro_item() = default;

  // Called at the end of every item element.
  virtual void item() {}

  void _zemro_call_glue_item(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    item();
  }
};

// Callback for key elements; X: the value their parser yields.
template <typename X>
class _zemro_key {
public:
  virtual ~_zemro_key() = default;

  // Called at the end of every key element with its value.
  virtual void key(const X&) {}

  void _zemro_call_glue_key(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    key(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_key<void> {
public:
  virtual ~_zemro_key() = default;

  // Called at the end of every key element.
  virtual void key() {}

  void _zemro_call_glue_key(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    key();
  }
};

// Callback for code elements; X: the value their parser yields.
template <typename X>
class _zemro_code {
public:
  virtual ~_zemro_code() = default;

  // Called at the end of every code element with its value.
  virtual void code(const X&) {}

  void _zemro_call_glue_code(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    code(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_code<void> {
public:
  virtual ~_zemro_code() = default;

  // Called at the end of every code element.
  virtual void code() {}

  void _zemro_call_glue_code(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    code();
  }
};

// Callback for ref elements; X: the value their parser yields.
template <typename X>
class _zemro_ref {
public:
  virtual ~_zemro_ref() = default;

  // Called at the end of every ref element with its value.
  virtual void ref(const X&) {}

  void _zemro_call_glue_ref(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    ref(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_ref<void> {
public:
  virtual ~_zemro_ref() = default;

  // Called at the end of every ref element.
  virtual void ref() {}

  void _zemro_call_glue_ref(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    ref();
  }
};

// Callback for refs elements; X: the value their parser yields.
template <typename X>
class _zemro_refs {
public:
  virtual ~_zemro_refs() = default;

  // Called at the end of every refs element with its value.
  virtual void refs(const X&) {}

  void _zemro_call_glue_refs(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    refs(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_refs<void> {
public:
  virtual ~_zemro_refs() = default;

  // Called at the end of every refs element.
  virtual void refs() {}

  void _zemro_call_glue_refs(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    refs();
  }
};

// Callback for labelled elements; X: the value their parser yields.
template <typename X>
class _zemro_labelled {
public:
  virtual ~_zemro_labelled() = default;

  // Called at the end of every labelled element with its value.
  virtual void labelled(const X&) {}

  void _zemro_call_glue_labelled(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    labelled(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_labelled<void> {
public:
  virtual ~_zemro_labelled() = default;

  // Called at the end of every labelled element.
  virtual void labelled() {}

  void _zemro_call_glue_labelled(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    labelled();
  }
};

// Callback for link elements; X: the value their parser yields.
template <typename X>
class _zemro_link {
public:
  virtual ~_zemro_link() = default;

  // Called at the end of every link element with its value.
  virtual void link(const X&) {}

  void _zemro_call_glue_link(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    link(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_link<void> {
public:
  virtual ~_zemro_link() = default;

  // Called at the end of every link element.
  virtual void link() {}

  void _zemro_call_glue_link(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    link();
  }
};

// The checks of the anonymous type of element 'ids', which the validating base
// runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"key", 3, "urn:ids", 7}, {"ref", 3, "urn:ids", 7},
    {"code", 4, "urn:ids", 7}, {"item", 4, "urn:ids", 7},
    {"link", 4, "urn:ids", 7}, {"refs", 4, "urn:ids", 7},
    {"labelled", 8, "urn:ids", 7}};
inline constexpr unsigned char _model_simple[] = {
    33, 65, 33, 0, 0, 97, 32};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"ID", 2, "http://www.w3.org/2001/XMLSchema", 32},
    {"IDREF", 5, "http://www.w3.org/2001/XMLSchema", 32},
    {"code", 4, "urn:ids", 7}, {"item", 4, "urn:ids", 7},
    {"link", 4, "urn:ids", 7},
    {"IDREFS", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"labelled", 8, "urn:ids", 7}};
inline constexpr std::uint32_t _model_states[] = {
    0, 7};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 7, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'ids' and hands their values to the callbacks.
// X1: item (item)
// X2: key (xs:ID)
// X3: code (code)
// X4: ref (xs:IDREF)
// X5: refs (xs:IDREFS)
// X6: labelled (labelled)
// X7: link (link)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7>
class ids_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_item<X1>,
      public _zemro_key<X2>,
      public _zemro_code<X3>,
      public _zemro_ref<X4>,
      public _zemro_refs<X5>,
      public _zemro_labelled<X6>,
      public _zemro_link<X7> {
public:
  ids_type() : item_parser_(nullptr), key_parser_(nullptr), code_parser_(nullptr), ref_parser_(nullptr), refs_parser_(nullptr), labelled_parser_(nullptr), link_parser_(nullptr) {}
  ~ids_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void item_parser(zemro::cxx::parser::parser<X1, char>& p) {
    item_parser_ = &p;
  }

  void key_parser(zemro::cxx::parser::parser<X2, char>& p) {
    key_parser_ = &p;
  }

  void code_parser(zemro::cxx::parser::parser<X3, char>& p) {
    code_parser_ = &p;
  }

  void ref_parser(zemro::cxx::parser::parser<X4, char>& p) {
    ref_parser_ = &p;
  }

  void refs_parser(zemro::cxx::parser::parser<X5, char>& p) {
    refs_parser_ = &p;
  }

  void labelled_parser(zemro::cxx::parser::parser<X6, char>& p) {
    labelled_parser_ = &p;
  }

  void link_parser(zemro::cxx::parser::parser<X7, char>& p) {
    link_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "item" && ns == "urn:ids") {
      this->context_.top().parser_ = item_parser_;
      if (item_parser_ != nullptr)
        item_parser_->pre();
      return true;
    }

    if (n == "key" && ns == "urn:ids") {
      this->context_.top().parser_ = key_parser_;
      if (key_parser_ != nullptr)
        key_parser_->pre();
      return true;
    }

    if (n == "code" && ns == "urn:ids") {
      this->context_.top().parser_ = code_parser_;
      if (code_parser_ != nullptr)
        code_parser_->pre();
      return true;
    }

    if (n == "ref" && ns == "urn:ids") {
      this->context_.top().parser_ = ref_parser_;
      if (ref_parser_ != nullptr)
        ref_parser_->pre();
      return true;
    }

    if (n == "refs" && ns == "urn:ids") {
      this->context_.top().parser_ = refs_parser_;
      if (refs_parser_ != nullptr)
        refs_parser_->pre();
      return true;
    }

    if (n == "labelled" && ns == "urn:ids") {
      this->context_.top().parser_ = labelled_parser_;
      if (labelled_parser_ != nullptr)
        labelled_parser_->pre();
      return true;
    }

    if (n == "link" && ns == "urn:ids") {
      this->context_.top().parser_ = link_parser_;
      if (link_parser_ != nullptr)
        link_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "item" && ns == "urn:ids") {
      if (item_parser_ != nullptr)
        this->_zemro_call_glue_item(item_parser_);
      return true;
    }

    if (n == "key" && ns == "urn:ids") {
      if (key_parser_ != nullptr)
        this->_zemro_call_glue_key(key_parser_);
      return true;
    }

    if (n == "code" && ns == "urn:ids") {
      if (code_parser_ != nullptr)
        this->_zemro_call_glue_code(code_parser_);
      return true;
    }

    if (n == "ref" && ns == "urn:ids") {
      if (ref_parser_ != nullptr)
        this->_zemro_call_glue_ref(ref_parser_);
      return true;
    }

    if (n == "refs" && ns == "urn:ids") {
      if (refs_parser_ != nullptr)
        this->_zemro_call_glue_refs(refs_parser_);
      return true;
    }

    if (n == "labelled" && ns == "urn:ids") {
      if (labelled_parser_ != nullptr)
        this->_zemro_call_glue_labelled(labelled_parser_);
      return true;
    }

    if (n == "link" && ns == "urn:ids") {
      if (link_parser_ != nullptr)
        this->_zemro_call_glue_link(link_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* item_parser_;
  zemro::cxx::parser::parser<X2, char>* key_parser_;
  zemro::cxx::parser::parser<X3, char>* code_parser_;
  zemro::cxx::parser::parser<X4, char>* ref_parser_;
  zemro::cxx::parser::parser<X5, char>* refs_parser_;
  zemro::cxx::parser::parser<X6, char>* labelled_parser_;
  zemro::cxx::parser::parser<X7, char>* link_parser_;
};

} // namespace _zemro_ids_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'ids'.
// X: the element's own value, which post() returns
// X1: item (item)
// X2: key (xs:ID)
// X3: code (code)
// X4: ref (xs:IDREF)
// X5: refs (xs:IDREFS)
// X6: labelled (labelled)
// X7: link (link)
template <typename X = void,
          typename X1 = void,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string,
          typename X5 = std::vector<std::string>,
          typename X6 = void,
          typename X7 = void>
class ids_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_ids_type::ids_type<X1, X2, X3, X4, X5, X6, X7> {
public:
  ~ids_type() override = default;
};

namespace _zemro_item {

// Callback for the id attribute.
class _zemro_id {
public:
  virtual ~_zemro_id() = default;

  // Called with the value of every id attribute.
  virtual void id(const std::string&) {}

  void _zemro_call_glue_id(const zemro::cxx::parser::ro_string<char>& v) {
    id(zemro::cxx::parser::non_validating::attribute_value(id_parser_, v));
  }

protected:
  ::xml_schema::id id_parser_;
};

// Callback for the ref attribute.
class _zemro_ref {
public:
  virtual ~_zemro_ref() = default;

  // Called with the value of every ref attribute.
  virtual void ref(const std::string&) {}

  void _zemro_call_glue_ref(const zemro::cxx::parser::ro_string<char>& v) {
    ref(zemro::cxx::parser::non_validating::attribute_value(ref_parser_, v));
  }

protected:
  ::xml_schema::idref ref_parser_;
};

// Callback for the refs attribute.
class _zemro_refs {
public:
  virtual ~_zemro_refs() = default;

  // Called with the value of every refs attribute.
  virtual void refs(const std::vector<std::string>&) {}

  void _zemro_call_glue_refs(const zemro::cxx::parser::ro_string<char>& v) {
    refs(zemro::cxx::parser::non_validating::attribute_value(refs_parser_, v));
  }

protected:
  ::xml_schema::idrefs refs_parser_;
};

// Callback for the name attribute.
class _zemro_name {
public:
  virtual ~_zemro_name() = default;

  // Called with the value of every name attribute.
  virtual void name(const std::string&) {}

  void _zemro_call_glue_name(const zemro::cxx::parser::ro_string<char>& v) {
    name(zemro::cxx::parser::non_validating::attribute_value(name_parser_, v));
  }

protected:
  ::xml_schema::ncname name_parser_;
};

// The checks of the type 'item', which the validating base runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"id", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::id},
    {"ref", 3, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::idref},
    {"refs", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::idrefs},
    {"name", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"id", 2, "", 0}, {"ref", 3, "", 0}, {"name", 4, "", 0},
    {"refs", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 1, 3, 2};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 4, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::empty, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "item", 4, "urn:ids", 7, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'item' and hands their
// values to the callbacks.
class item
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_id,
      public _zemro_ref,
      public _zemro_refs,
      public _zemro_name {
public:
  ~item() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "id" && ns.empty()) {
      this->_zemro_call_glue_id(v);
      return true;
    }

    if (n == "ref" && ns.empty()) {
      this->_zemro_call_glue_ref(v);
      return true;
    }

    if (n == "refs" && ns.empty()) {
      this->_zemro_call_glue_refs(v);
      return true;
    }

    if (n == "name" && ns.empty()) {
      this->_zemro_call_glue_name(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_item

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'item'.
// X: the element's own value, which post() returns.
template <typename X = void>
class item : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_item::item {
public:
  ~item() override = default;
};

namespace _zemro_labelled {

// Callback for the label attribute.
class _zemro_label {
public:
  virtual ~_zemro_label() = default;

  // Called with the value of every label attribute.
  virtual void label(const std::string&) {}

  void _zemro_call_glue_label(const zemro::cxx::parser::ro_string<char>& v) {
    label(zemro::cxx::parser::non_validating::attribute_value(label_parser_, v));
  }

protected:
  ::xml_schema::string label_parser_;
};

// Callback for the element's own value.
class _zemro_value {
public:
  virtual ~_zemro_value() = default;

  // Called at the end of the element with its text's value.
  virtual void value(const std::string&) {}

  void _zemro_pre_value() {
    value_parser_.pre();
    value_parser_._pre_impl();
  }

  void _zemro_characters_value(const zemro::cxx::parser::ro_string<char>& s) {
    value_parser_._characters(s);
  }

  void _zemro_call_glue_value() {
    value_parser_._post_impl();
    value(value_parser_.post());
  }

protected:
  ::xml_schema::id value_parser_;
};

// The checks of the type 'labelled', which the validating base runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"label", 5, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"label", 5, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 1, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::simple, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"ID", 2, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_extension},
    {"NCName", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"Name", 4, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"token", 5, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"normalizedString", 16, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "labelled", 8, "urn:ids", 7, false, false, 0,
    _type_bases, 8, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'labelled' and hands
// their values to the callbacks.
class labelled
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_label,
      public _zemro_value {
public:
  ~labelled() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "label" && ns.empty()) {
      this->_zemro_call_glue_label(v);
      return true;
    }

    return false;
  }

  void _pre_impl() override {
    zemro::cxx::parser::validating::complex_content<char>::_pre_impl();
    this->_zemro_pre_value();
  }

  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override {
    this->_zemro_characters_value(s);
    return true;
  }

  void _post_impl() override {
    this->_end_checks();
    this->_zemro_call_glue_value();
    zemro::cxx::parser::validating::complex_content<char>::_post_impl();
  }
};

} // namespace _zemro_labelled

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'labelled'.
// X: the element's own value, which post() returns.
template <typename X = void>
class labelled : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_labelled::labelled {
public:
  ~labelled() override = default;
};

namespace _zemro_link {

// Callback for the to attribute.
class _zemro_to {
public:
  virtual ~_zemro_to() = default;

  // Called with the value of every to attribute.
  virtual void to(const std::string&) {}

  void _zemro_call_glue_to(const zemro::cxx::parser::ro_string<char>& v) {
    to(zemro::cxx::parser::non_validating::attribute_value(to_parser_, v));
  }

protected:
  ::xml_schema::idref to_parser_;
};

// Callback for the all attribute.
class _zemro_all {
public:
  virtual ~_zemro_all() = default;

  // Called with the value of every all attribute.
  virtual void all(const std::vector<std::string>&) {}

  void _zemro_call_glue_all(const zemro::cxx::parser::ro_string<char>& v) {
    all(zemro::cxx::parser::non_validating::attribute_value(all_parser_, v));
  }

protected:
  ::ids::targets_parser all_parser_;
};

// Callback for the code attribute.
class _zemro_code {
public:
  virtual ~_zemro_code() = default;

  // Called with the value of every code attribute.
  virtual void code(const std::string&) {}

  void _zemro_call_glue_code(const zemro::cxx::parser::ro_string<char>& v) {
    code(zemro::cxx::parser::non_validating::attribute_value(code_parser_, v));
  }

protected:
  ::ids::code_parser code_parser_;
};

// The checks of the type 'link', which the validating base runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"to", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::idref},
    {"all", 3, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::idrefs},
    {"code", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::id}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"to", 2, "", 0}, {"all", 3, "", 0}, {"code", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 1, 2};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 3, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::empty, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "link", 4, "urn:ids", 7, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'link' and hands their
// values to the callbacks.
class link
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_to,
      public _zemro_all,
      public _zemro_code {
public:
  ~link() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "to" && ns.empty()) {
      this->_zemro_call_glue_to(v);
      return true;
    }

    if (n == "all" && ns.empty()) {
      this->_zemro_call_glue_all(v);
      return true;
    }

    if (n == "code" && ns.empty()) {
      this->_zemro_call_glue_code(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_link

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'link'.
// X: the element's own value, which post() returns.
template <typename X = void>
class link : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_link::link {
public:
  ~link() override = default;
};

} // namespace ids

// The named simple types of the schemas, which xsi:type may name.
namespace _zemro_simple_types_ids_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::type_step<char> _s0_type_bases[] = {
    {"ID", 2, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"NCName", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"Name", 4, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"token", 5, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"normalizedString", 16, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s0_type = {
    "code", 4, "urn:ids", 7, true, false, 0,
    _s0_type_bases, 8, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s0_type_registered{_s0_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s1_type_bases[] = {
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s1_type = {
    "targets", 7, "urn:ids", 7, true, false, 0,
    _s1_type_bases, 2, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s1_type_registered{_s1_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s2_type_bases[] = {
    {"IDREF", 5, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"NCName", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"Name", 4, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"token", 5, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"normalizedString", 16, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s2_type = {
    "target", 6, "urn:ids", 7, true, false, 0,
    _s2_type_bases, 8, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s2_type_registered{_s2_type};

} // namespace _zemro_simple_types_ids_skeleton_hxx


// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_ids_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "ids", 3, "urn:ids", 7, 0,
    {"", 0, "", 0}};
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};

} // namespace _zemro_elements_ids_skeleton_hxx


#endif // ZEMRO_SKEL_IDS_SKELETON_HXX
