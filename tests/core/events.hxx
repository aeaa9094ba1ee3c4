#ifndef TESTS_CORE_EVENTS_HXX
#define TESTS_CORE_EVENTS_HXX

// Feeds an event_consumer from a compact markup, so that a test reads like
// the document it stands for:
//
//   <name attr=value ns#attr=value>text<ns#child></ns#child></name>
//
// A name is "local" or "namespace#local" (split at the last '#'); attribute
// values run to the next space or '>'; text is taken verbatim. There are no
// empty-element tags, entities or quotes. Each event's views point into
// strings that live for the length of the call, as with the SAX adapter.

#include <cstddef>
#include <stdexcept>
#include <string>

#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/ro-string.hxx>

namespace core_test {

struct qualified {
  std::string ns;
  std::string name;
};

inline qualified split_name(const std::string& s) {
  std::string::size_type h = s.rfind('#');
  if (h == std::string::npos)
    return {std::string(), s};
  return {s.substr(0, h), s.substr(h + 1)};
}

using zemro::cxx::parser::event_consumer;
using zemro::cxx::parser::ro_string;

inline void feed_text(event_consumer<char>& c, const std::string& text,
                      std::size_t chunk) {
  if (text.empty())
    return;
  std::size_t step = chunk == 0 ? text.size() : chunk;
  for (std::size_t i = 0; i < text.size(); i += step) {
    std::string piece(text, i, step);
    c.characters(ro_string<char>(piece));
  }
}

inline void feed_tag(event_consumer<char>& c, const std::string& tag) {
  if (!tag.empty() && tag[0] == '/') {
    qualified q = split_name(tag.substr(1));
    c.end_element(ro_string<char>(q.ns), ro_string<char>(q.name));
    return;
  }

  std::string::size_type p = tag.find(' ');
  qualified q = split_name(tag.substr(0, p));
  c.start_element(ro_string<char>(q.ns), ro_string<char>(q.name));

  while (p != std::string::npos) {
    std::string::size_type b = p + 1;
    p = tag.find(' ', b);
    std::string token = tag.substr(b, p == std::string::npos ? p : p - b);
    if (token.empty())
      continue;
    std::string::size_type eq = token.find('=');
    if (eq == std::string::npos)
      throw std::invalid_argument("attribute without value: " + token);
    qualified a = split_name(token.substr(0, eq));
    std::string value = token.substr(eq + 1);
    c.attribute(ro_string<char>(a.ns), ro_string<char>(a.name),
                ro_string<char>(value));
  }
}

// Sends the events of markup to c in document order. With chunk > 0 every
// stretch of text arrives in pieces of at most chunk characters.
inline void feed(event_consumer<char>& c, const std::string& markup,
                 std::size_t chunk = 0) {
  std::string::size_type i = 0;
  while (i < markup.size()) {
    if (markup[i] != '<') {
      std::string::size_type lt = markup.find('<', i);
      feed_text(c, markup.substr(i, lt == std::string::npos ? lt : lt - i),
                chunk);
      i = lt == std::string::npos ? markup.size() : lt;
      continue;
    }
    std::string::size_type gt = markup.find('>', i);
    if (gt == std::string::npos)
      throw std::invalid_argument("unterminated tag in: " + markup);
    feed_tag(c, markup.substr(i + 1, gt - i - 1));
    i = gt + 1;
  }
}

} // namespace core_test

#endif // TESTS_CORE_EVENTS_HXX
