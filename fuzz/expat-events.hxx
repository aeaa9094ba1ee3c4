#ifndef ZEMRO_FUZZ_EXPAT_EVENTS_HXX
#define ZEMRO_FUZZ_EXPAT_EVENTS_HXX

// A document read back by Expat, namespaces on, as a list of events: the
// writer's tests and its fuzz target compare it with what was written.
// Events: "<{ns}name" for a start tag, "@{ns}name=value" for each of its
// attributes in the order of their expanded names (namespace declarations
// are Expat's and do not appear), "#text" for each run of text between
// tags (adjacent pieces joined), "/" for an end tag, "!comment" and
// "?target data".

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <expat.h>

namespace zemro_fuzz {

struct read_back {
  bool well_formed = false;
  std::string error;
  std::vector<std::string> events;
};

namespace expat_events_bits {

// Expat joins namespace and local name with '\n'; a local name holds none,
// so the last one splits them.
inline std::string expanded(const XML_Char* n) {
  std::string s(n);
  std::size_t i = s.rfind('\n');
  if (i == std::string::npos)
    return s;
  return "{" + s.substr(0, i) + "}" + s.substr(i + 1);
}

struct state {
  read_back r;
  std::string text;
  bool in_text = false;

  void flush_text() {
    if (in_text)
      r.events.push_back("#" + text);
    text.clear();
    in_text = false;
  }
};

inline void start(void* d, const XML_Char* name, const XML_Char** atts) {
  auto* s = static_cast<state*>(d);
  s->flush_text();
  s->r.events.push_back("<" + expanded(name));
  std::vector<std::string> a;
  for (std::size_t i = 0; atts[i] != nullptr; i += 2)
    a.push_back("@" + expanded(atts[i]) + "=" + atts[i + 1]);
  std::sort(a.begin(), a.end());
  s->r.events.insert(s->r.events.end(), a.begin(), a.end());
}

inline void end(void* d, const XML_Char*) {
  auto* s = static_cast<state*>(d);
  s->flush_text();
  s->r.events.emplace_back("/");
}

inline void characters(void* d, const XML_Char* t, int n) {
  auto* s = static_cast<state*>(d);
  s->text.append(t, static_cast<std::size_t>(n));
  s->in_text = true;
}

inline void comment(void* d, const XML_Char* t) {
  auto* s = static_cast<state*>(d);
  s->flush_text();
  s->r.events.push_back(std::string("!") + t);
}

inline void pi(void* d, const XML_Char* target, const XML_Char* data) {
  auto* s = static_cast<state*>(d);
  s->flush_text();
  s->r.events.push_back(std::string("?") + target + " " + data);
}

} // namespace expat_events_bits

inline read_back expat_events(const std::string& doc) {
  namespace b = expat_events_bits;
  b::state s;
  std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> p(
      XML_ParserCreateNS(nullptr, '\n'), XML_ParserFree);
  XML_SetUserData(p.get(), &s);
  XML_SetElementHandler(p.get(), b::start, b::end);
  XML_SetCharacterDataHandler(p.get(), b::characters);
  XML_SetCommentHandler(p.get(), b::comment);
  XML_SetProcessingInstructionHandler(p.get(), b::pi);
  s.r.well_formed = XML_Parse(p.get(), doc.data(), static_cast<int>(doc.size()),
                              XML_TRUE) == XML_STATUS_OK;
  if (!s.r.well_formed)
    s.r.error = XML_ErrorString(XML_GetErrorCode(p.get()));
  return s.r;
}

} // namespace zemro_fuzz

#endif // ZEMRO_FUZZ_EXPAT_EVENTS_HXX
