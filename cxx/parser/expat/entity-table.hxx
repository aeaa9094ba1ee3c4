#ifndef ZEMRO_CXX_PARSER_EXPAT_ENTITY_TABLE_HXX
#define ZEMRO_CXX_PARSER_EXPAT_ENTITY_TABLE_HXX

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// The general entities whose declarations Expat has read, with the
// replacement text of the internal ones, to tell which references it
// skips. Where a DTD has a part Expat does not read, it takes a reference
// to any other entity for one declared there: it skips it, in content
// through the skipped-entity handler and in attribute values without a
// word. A reference to an internal entity skips something when its
// replacement text holds such a reference, directly or through further
// internal entities.
class entity_table {
public:
  // The first declaration of a name holds, as in Expat. Without a value
  // the entity is external or unparsed: Expat refuses or reports a
  // reference to it itself.
  void declare(const char* name, const char* value, std::size_t size) {
    auto e = entities_.emplace(name, entity());
    if (!e.second)
      return;
    e.first->second.internal = value != nullptr;
    if (value != nullptr)
      e.first->second.text.assign(value, size);
    ++generation_; // what was found before may have changed
  }

  // The name of an entity that a reference to name skips: name itself
  // when it is not declared, else the first such in its replacement
  // text; empty when the reference skips nothing.
  std::string skipped(const std::string& name) {
    if (predefined(name))
      return {};
    auto e = entities_.find(name);
    if (e == entities_.end())
      return name;
    return in_text(e->second);
  }

private:
  struct entity {
    bool internal = false;
    std::string text;
    unsigned long checked = 0; // the generation the result is of
    bool open = false;         // its text is being searched
    std::string skipped;
  };

  static bool predefined(const std::string& name) {
    return name == "lt" || name == "gt" || name == "amp" || name == "apos" ||
           name == "quot";
  }

  // Searches the replacement texts depth first, without recursion, so
  // that no nesting of entities can exhaust the stack; each text is
  // searched once a generation. A reference back into an open text is
  // Expat's error when expanded, so it skips nothing here.
  std::string in_text(entity& start) {
    if (!start.internal || start.checked == generation_)
      return start.skipped;
    std::vector<std::pair<entity*, std::size_t>> open;
    begin(start, open);
    std::string found;
    while (!open.empty()) {
      entity& e = *open.back().first;
      std::size_t& at = open.back().second;
      std::string name;
      if (!next_reference(e.text, at, name)) {
        e.open = false;
        open.pop_back();
        continue;
      }
      if (predefined(name))
        continue;
      auto r = entities_.find(name);
      if (r == entities_.end()) {
        found = name;
        break;
      }
      entity& child = r->second;
      if (!child.internal || child.open)
        continue;
      if (child.checked != generation_)
        begin(child, open);
      else if (!child.skipped.empty()) {
        found = child.skipped;
        break;
      }
    }
    // What is still open holds the reference found.
    for (auto& o : open) {
      o.first->open = false;
      o.first->skipped = found;
    }
    return found;
  }

  void begin(entity& e, std::vector<std::pair<entity*, std::size_t>>& open) {
    e.checked = generation_;
    e.open = true;
    e.skipped.clear();
    open.emplace_back(&e, 0);
  }

  // The next entity reference in replacement text from at, as content
  // reads it: not in comments, CDATA sections and processing
  // instructions, not a character reference.
  static bool next_reference(const std::string& text, std::size_t& at,
                             std::string& name) {
    static const std::pair<const char*, const char*> skipped_parts[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    while (at < text.size()) {
      std::size_t i = text.find_first_of("&<", at);
      if (i == std::string::npos)
        break;
      if (text[i] == '<') {
        at = i + 1;
        for (const auto& part : skipped_parts)
          if (text.compare(i, std::char_traits<char>::length(part.first),
                           part.first) == 0) {
            std::size_t end = text.find(
                part.second, i + std::char_traits<char>::length(part.first));
            at = end == std::string::npos
                     ? text.size()
                     : end + std::char_traits<char>::length(part.second);
            break;
          }
        continue;
      }
      std::size_t end = text.find(';', i);
      if (end == std::string::npos)
        break;
      at = end + 1;
      if (i + 1 < end && text[i + 1] != '#') {
        name.assign(text, i + 1, end - i - 1);
        return true;
      }
    }
    at = text.size();
    return false;
  }

  std::unordered_map<std::string, entity> entities_;
  unsigned long generation_ = 1;
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_ENTITY_TABLE_HXX
