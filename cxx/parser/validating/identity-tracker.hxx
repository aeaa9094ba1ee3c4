#ifndef ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_TRACKER_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_TRACKER_HXX

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/content-messages.hxx>
#include <cxx/parser/validating/identity-constraint.hxx>
#include <cxx/parser/validating/identity-value.hxx>
#include <cxx/parser/validating/tuple-table.hxx>
#include <cxx/parser/validating/violation.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The identity constraints of one document, checked as its events
// stream: each constraint is alive while its declaring element is open,
// and its selector's and fields' paths are small state machines over the
// open elements (a bit per step reached, per open level). A selected
// node's field values make a tuple once all are known: unique and key
// refuse a tuple seen before, key a field still missing at the node's
// end; a keyref's tuples are looked up
// when its element ends, among the tuples of the key it refers to that
// this element or its descendants declare. Every table is kept across
// documents with its capacity; clear() empties them.
template <typename C>
class identity_tracker {
public:
  void clear() {
    live_instances_ = 0;
    live_matches_ = 0;
    level_ = 0;
    pending_ = nullptr;
    busy_ = false;
  }

  // The constraints of the element whose start comes next.
  void declare(const identity_set<C>* s) { pending_ = s; }

  void start(const ro_string<C>& ns, const ro_string<C>& name) {
    ++level_;
    std::size_t old_matches = live_matches_;
    std::size_t old_instances = live_instances_;
    for (std::size_t i = 0; i < old_instances; ++i) {
      instance& in = instances_[i];
      const identity_constraint<C>& c = *in.c;
      std::size_t base = in.masks.size() - c.selector_count;
      bool selected = false;
      for (std::size_t p = 0; p < c.selector_count; ++p) {
        std::uint64_t m = next(c.selector[p], in.masks[base + p], ns, name);
        in.masks.push_back(m);
        selected = selected || (m >> c.selector[p].count & 1U) != 0;
      }
      if (selected)
        open_match(i);
    }
    for (std::size_t k = 0; k < old_matches; ++k) {
      match& m = matches_[k];
      const identity_constraint<C>& c = *instances_[m.owner].c;
      std::size_t base = m.masks.size() - m.paths;
      std::size_t at = base;
      for (std::size_t f = 0; f < c.field_count; ++f) {
        const identity_field<C>& field = c.fields[f];
        for (std::size_t p = 0; p < field.path_count; ++p, ++at) {
          const identity_path<C>& path = field.paths[p];
          std::uint64_t v = next(path, m.masks[at], ns, name);
          m.masks.push_back(v);
          if ((v >> path.count & 1U) != 0)
            field_node(m, f);
        }
      }
    }
    const identity_set<C>* s = pending_;
    pending_ = nullptr;
    for (std::size_t i = 0; s != nullptr && i < s->count; ++i)
      open_instance(s->constraints[i], name);
  }

  void attribute(const ro_string<C>& ns, const ro_string<C>& name,
                 const ro_string<C>& value) {
    for (std::size_t k = 0; k < live_matches_; ++k) {
      match& m = matches_[k];
      const identity_constraint<C>& c = *instances_[m.owner].c;
      std::size_t at = m.masks.size() - m.paths;
      for (std::size_t f = 0; f < c.field_count; ++f) {
        const identity_field<C>& field = c.fields[f];
        for (std::size_t p = 0; p < field.path_count; ++p, ++at) {
          const identity_path<C>& path = field.paths[p];
          if (path.count == 0)
            continue;
          const identity_step<C>& last = path.steps[path.count - 1];
          if (last.attribute && (m.masks[at] >> (path.count - 1) & 1U) != 0 &&
              takes(last, ns, name)) {
            found(m, f);
            m.values[f].clear();
            identity_key(value.data(), value.size(), field.kind, m.values[f]);
            valued(m, f);
          }
        }
      }
    }
  }

  void characters(const ro_string<C>& text) {
    for (std::size_t k = 0; k < live_matches_; ++k) {
      match& m = matches_[k];
      // A field element's text, its descendants' included (all of it, as
      // Xerces-C takes it where an element has element content).
      for (std::size_t f = 0; f < m.text_level.size(); ++f)
        if (m.text_level[f] != 0 && m.text_level[f] <= level_)
          m.texts[f].append(text.data(), text.size());
    }
  }

  // The end of the innermost open element.
  void end() {
    for (std::size_t k = 0; k < live_matches_; ++k) {
      match& m = matches_[k];
      const identity_constraint<C>& c = *instances_[m.owner].c;
      for (std::size_t f = 0; f < m.text_level.size(); ++f) {
        if (m.text_level[f] != level_)
          continue;
        m.text_level[f] = 0;
        m.values[f].clear();
        identity_key(m.texts[f].data(), m.texts[f].size(), c.fields[f].kind,
                     m.values[f]);
        valued(m, f);
      }
    }
    while (live_matches_ > 0 && matches_[live_matches_ - 1].level == level_) {
      finish(matches_[live_matches_ - 1]);
      --live_matches_;
    }
    for (std::size_t k = 0; k < live_matches_; ++k)
      matches_[k].masks.resize(matches_[k].masks.size() - matches_[k].paths);
    std::size_t first = live_instances_;
    while (first > 0 && instances_[first - 1].level == level_)
      --first;
    for (std::size_t i = first; i < live_instances_; ++i)
      if (instances_[i].c->category != identity_category::keyref)
        propagate(instances_[i]);
    for (std::size_t i = first; i < live_instances_; ++i)
      if (instances_[i].c->category == identity_category::keyref)
        check_references(instances_[i], first);
    live_instances_ = first;
    for (std::size_t i = 0; i < live_instances_; ++i)
      instances_[i].masks.resize(instances_[i].masks.size() -
                                 instances_[i].c->selector_count);
    --level_;
  }

  // The tracker of the document being parsed on this thread, or null;
  // set by whoever starts its checks (see complex_content).
  static identity_tracker*& current() {
    static thread_local identity_tracker* t = nullptr;
    return t;
  }

  // Whether an event is being handled: the parsers it is routed through
  // below the first one do not report it again.
  bool busy() const { return busy_; }

  class event_scope {
  public:
    explicit event_scope(identity_tracker& t) : t_(t) { t_.busy_ = true; }
    ~event_scope() { t_.busy_ = false; }
    event_scope(const event_scope&) = delete;
    event_scope& operator=(const event_scope&) = delete;

  private:
    identity_tracker& t_;
  };

private:
  // A constraint alive: its selector's step bits per open level from its
  // element's down, a key's or unique's tuples, or a keyref's own tuples
  // (refs) and those of the key it refers to that its descendants declare
  // (values), less those that two of them hold (conflicts).
  struct instance {
    const identity_constraint<C>* c = nullptr;
    std::size_t level = 0;
    std::basic_string<C> element;
    std::vector<std::uint64_t> masks;
    tuple_table<C> values;
    tuple_table<C> conflicts;
    std::basic_string<C> refs;
    std::vector<std::size_t> ref_ends;
  };

  // A selected node open: its fields' step bits per open level (paths
  // of them per level), and per field its value, how many nodes gave one,
  // whether it is known yet (missing: how many are not), and the level of the
  // element whose text is its value, with the text.
  struct match {
    std::size_t owner = 0;
    std::size_t level = 0;
    std::size_t paths = 0;
    std::vector<std::uint64_t> masks;
    std::vector<std::basic_string<C>> values;
    std::vector<unsigned> counts;
    std::vector<unsigned char> ready;
    std::size_t missing = 0;
    std::vector<std::size_t> text_level;
    std::vector<std::basic_string<C>> texts;
  };

  static bool takes(const identity_step<C>& s, const ro_string<C>& ns,
                    const ro_string<C>& name) {
    if (s.test == name_test::any)
      return true;
    if (!same(ns, ro_string<C>(s.ns, s.ns_size)))
      return false;
    return s.test == name_test::any_local ||
           same(name, ro_string<C>(s.local, s.local_size));
  }

  static bool same(const ro_string<C>& a, const ro_string<C>& b) {
    return a.size() == b.size() && a.compare(b.data(), b.size()) == 0;
  }

  // The step bits of a child element from its parent's: a step reached
  // at the parent takes the child to the next, a descendant step also
  // stays reached below.
  static std::uint64_t next(const identity_path<C>& p, std::uint64_t parent,
                            const ro_string<C>& ns, const ro_string<C>& name) {
    std::uint64_t r = 0;
    for (std::size_t i = 0; i < p.count && parent >> i != 0; ++i) {
      if ((parent >> i & 1U) == 0)
        continue;
      const identity_step<C>& s = p.steps[i];
      if (s.attribute)
        continue;
      if (s.descendant)
        r |= std::uint64_t(1) << i;
      if (takes(s, ns, name))
        r |= std::uint64_t(1) << (i + 1);
    }
    return r;
  }

  void open_instance(const identity_constraint<C>& c,
                     const ro_string<C>& name) {
    if (live_instances_ == instances_.size())
      instances_.emplace_back();
    std::size_t i = live_instances_++;
    instance& in = instances_[i];
    in.c = &c;
    in.level = level_;
    in.element.assign(name.data(), name.size());
    in.masks.clear();
    in.values.clear();
    in.conflicts.clear();
    in.refs.clear();
    in.ref_ends.clear();
    bool selected = false;
    for (std::size_t p = 0; p < c.selector_count; ++p) {
      in.masks.push_back(1);
      selected = selected || c.selector[p].count == 0;
    }
    if (selected)
      open_match(i);
  }

  void open_match(std::size_t owner) {
    const identity_constraint<C>& c = *instances_[owner].c;
    if (live_matches_ == matches_.size())
      matches_.emplace_back();
    match& m = matches_[live_matches_++];
    m.owner = owner;
    m.level = level_;
    m.masks.clear();
    m.values.resize(c.field_count);
    m.counts.assign(c.field_count, 0);
    m.ready.assign(c.field_count, 0);
    m.missing = c.field_count;
    m.text_level.assign(c.field_count, 0);
    m.texts.resize(c.field_count);
    for (std::size_t f = 0; f < c.field_count; ++f) {
      m.values[f].clear();
      for (std::size_t p = 0; p < c.fields[f].path_count; ++p) {
        m.masks.push_back(1);
        if (c.fields[f].paths[p].count == 0)
          field_node(m, f);
      }
    }
    m.paths = m.masks.size();
  }

  // The element just started is a node of field f: its text is the value.
  void field_node(match& m, std::size_t f) {
    found(m, f);
    m.text_level[f] = level_;
    m.texts[f].clear();
  }

  void found(match& m, std::size_t f) {
    if (++m.counts[f] < 2)
      return;
    const instance& in = instances_[m.owner];
    const identity_field<C>& field = in.c->fields[f];
    fail(messages::literal<C>("field ") +
         messages::quoted(field.text, field.text_size) +
         messages::literal<C>(" of ") + described(*in.c) +
         messages::literal<C>(" matches more than one node"));
  }

  // Field f of a selected node has its value: once every field has one,
  // the node's tuple counts, as soon as it is known (as Xerces-C counts
  // it, so that a duplicate is reported at the same place).
  void valued(match& m, std::size_t f) {
    if (m.ready[f] != 0)
      return;
    m.ready[f] = 1;
    if (--m.missing == 0)
      complete(m);
  }

  // A selected node's end: a key's that lacks a field fails.
  void finish(const match& m) {
    const instance& in = instances_[m.owner];
    const identity_constraint<C>& c = *in.c;
    if (m.missing == 0 || c.category != identity_category::key)
      return;
    std::size_t f = 0;
    while (m.ready[f] != 0)
      ++f;
    const identity_field<C>& field = c.fields[f];
    fail(described(c) + messages::literal<C>(" of element '") + in.element +
         messages::literal<C>("' has no value for field ") +
         messages::quoted(field.text, field.text_size));
  }

  // The tuple of a selected node whose fields all have their values.
  void complete(const match& m) {
    instance& in = instances_[m.owner];
    const identity_constraint<C>& c = *in.c;
    tuple_.clear();
    for (std::size_t f = 0; f < c.field_count; ++f) {
      tuple_ += m.values[f];
      tuple_ += C(0);
    }
    if (c.category == identity_category::keyref) {
      in.refs += tuple_;
      in.ref_ends.push_back(in.refs.size());
    } else if (!in.values.insert(tuple_.data(), tuple_.size())) {
      fail(messages::literal<C>("duplicate value ") + shown(tuple_) +
           messages::literal<C>(" of ") + described(c) +
           messages::literal<C>(" in element '") + in.element +
           messages::literal<C>("'"));
    }
  }

  // A key's or unique's scope ends: its tuples join those of every open
  // keyref above its element that refers to it (one at its own element
  // looks them up where they are).
  void propagate(const instance& key) {
    for (std::size_t i = 0; i < live_instances_; ++i) {
      instance& r = instances_[i];
      if (r.level < key.level && refers(*r.c, *key.c))
        r.values.insert_all(key.values, r.conflicts);
    }
  }

  static bool refers(const identity_constraint<C>& r,
                     const identity_constraint<C>& k) {
    return r.category == identity_category::keyref &&
           k.category != identity_category::keyref &&
           same(ro_string<C>(r.refer, r.refer_size),
                ro_string<C>(k.name, k.name_size)) &&
           same(ro_string<C>(r.refer_ns, r.refer_ns_size),
                ro_string<C>(k.ns, k.ns_size));
  }

  // A keyref's element ends, with the instances from first on: its
  // tuples are found among those of the key at its own element and of its
  // descendants' keys (joined into its own table), less those that two
  // descendants hold: the recommendation's identity-constraint table.
  bool found_key(const instance& r, std::size_t first, const C* data,
                 std::size_t size) const {
    if (r.values.contains(data, size) && !r.conflicts.contains(data, size))
      return true;
    for (std::size_t i = first; i < live_instances_; ++i)
      if (refers(*r.c, *instances_[i].c) &&
          instances_[i].values.contains(data, size))
        return true;
    return false;
  }

  void check_references(const instance& r, std::size_t first) {
    std::size_t begin = 0;
    for (std::size_t end : r.ref_ends) {
      if (!found_key(r, first, r.refs.data() + begin, end - begin)) {
        const identity_constraint<C>& c = *r.c;
        std::basic_string<C> t(r.refs, begin, end - begin);
        fail(described(c) + messages::literal<C>(" value ") + shown(t) +
             messages::literal<C>(" matches no value of ") +
             messages::quoted(c.refer, c.refer_size) +
             messages::literal<C>(" in element '") + r.element +
             messages::literal<C>("'"));
      }
      begin = end;
    }
  }

  static std::basic_string<C> described(const identity_constraint<C>& c) {
    const char* kind = c.category == identity_category::unique ? "unique "
                       : c.category == identity_category::key  ? "key "
                                                               : "keyref ";
    return messages::literal<C>(kind) + messages::quoted(c.name, c.name_size);
  }

  // A tuple as its fields' values, quoted, without the letter of how
  // each is compared.
  static std::basic_string<C> shown(const std::basic_string<C>& t) {
    std::basic_string<C> r;
    std::size_t i = 0;
    while (i < t.size()) {
      std::size_t end = t.find(C(0), i);
      if (!r.empty())
        r += messages::literal<C>(", ");
      r += messages::quoted(t.data() + i + 1, end - i - 1);
      i = end + 1;
    }
    return r;
  }

  [[noreturn]] static void fail(const std::basic_string<C>& message) {
    throw violation<C>(message);
  }

  std::vector<instance> instances_;
  std::size_t live_instances_ = 0;
  std::vector<match> matches_;
  std::size_t live_matches_ = 0;
  std::size_t level_ = 0;
  const identity_set<C>* pending_ = nullptr;
  bool busy_ = false;
  std::basic_string<C> tuple_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_TRACKER_HXX
