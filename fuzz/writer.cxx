// Random element trees, attributes, texts, comments and processing
// instructions, bytes XML cannot hold included, through the XML writer:
// every call either is refused with writing_error, after which the writer
// refuses everything, or adds to a document that Expat reads back to the
// same events. A difference aborts.
//
// Names are made of characters on which the writer and Expat agree (Expat
// classes name characters as the fourth edition of XML 1.0 did, so a name
// only the fifth edition allows would be a difference between the two
// readings of XML, not a fault of the writer); texts are raw bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "expat-events.hxx"

#include <cxx/serializer/writer.hxx>

namespace {

namespace s = zemro::cxx::serializer;

class input {
public:
  input(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}

  bool empty() const { return n_ == 0; }

  unsigned byte() {
    if (n_ == 0)
      return 0;
    --n_;
    return *d_++;
  }

  std::string bytes(std::size_t k) {
    std::string r;
    for (; k > 0 && n_ > 0; --k)
      r += static_cast<char>(byte());
    return r;
  }

private:
  const std::uint8_t* d_;
  std::size_t n_;
};

const char* const good[] = {"a",       "b",        "Z",        "_",
                            "x",       "0",        "9",        "-",
                            ".",       "\xc3\xa9", "\xce\xa9", "\xe6\x97\xa5",
                            "\xc2\xb7"};
const char* const bad[] = {":", " ", "<", "\xff", "\xc3", "\x01", "&"};
const char* const spaces[] = {"", "urn:a", "urn:b&\"", "http://w/x"};

std::string name(input& in) {
  std::string r;
  for (unsigned k = in.byte() % 5; k > 0; --k) {
    unsigned b = in.byte();
    if (b < 240)
      r += good[b % (sizeof good / sizeof good[0])];
    else
      r += bad[b % (sizeof bad / sizeof bad[0])];
  }
  return r;
}

const char* space(input& in) {
  return spaces[in.byte() % (sizeof spaces / sizeof spaces[0])];
}

std::string expanded(const std::string& ns, const std::string& n) {
  return ns.empty() ? n : "{" + ns + "}" + n;
}

// Line ends as a reader sees them in comments and processing instructions.
std::string line_ends(const std::string& t) {
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r') {
      r += '\n';
      if (i + 1 < t.size() && t[i + 1] == '\n')
        ++i;
    } else
      r += t[i];
  }
  return r;
}

// The events a reader reports for what the writer accepted.
class expected {
public:
  std::vector<std::string> events;

  void event(const std::string& e) {
    flush();
    events.push_back(e);
  }

  void attribute(const std::string& a) { attributes_.push_back(a); }
  void text(const std::string& t) {
    flush_attributes();
    text_ += t;
  }

  void flush() {
    flush_attributes();
    if (!text_.empty())
      events.push_back("#" + text_);
    text_.clear();
  }

private:
  void flush_attributes() {
    std::sort(attributes_.begin(), attributes_.end());
    events.insert(events.end(), attributes_.begin(), attributes_.end());
    attributes_.clear();
  }

  std::vector<std::string> attributes_;
  std::string text_;
};

std::vector<std::string> without_blank_text(std::vector<std::string> v) {
  std::vector<std::string> r;
  for (std::string& e : v)
    if (e[0] != '#' || e.find_first_not_of(" \n", 1) != std::string::npos)
      r.push_back(std::move(e));
  return r;
}

[[noreturn]] void differ(const std::string& doc, const std::string& why) {
  std::fprintf(stderr, "%s\n--- document ---\n%s\n", why.c_str(), doc.c_str());
  std::abort();
}

// One call at a time; false once the writer refused one.
bool step(input& in, s::writer& w, expected& x, std::size_t& depth) {
  try {
    switch (in.byte() % 10) {
    case 0:
    case 1: {
      std::string ns = space(in);
      std::string n = name(in);
      w.start_element(ns, n);
      x.event("<" + expanded(ns, n));
      ++depth;
      break;
    }
    case 2:
      w.end_element();
      x.event("/");
      --depth;
      break;
    case 3: {
      std::string ns = space(in);
      std::string n = name(in);
      std::string v = in.bytes(in.byte() % 12);
      w.attribute(ns, n, v);
      x.attribute("@" + expanded(ns, n) + "=" + v);
      break;
    }
    case 4:
    case 5: {
      std::string t = in.bytes(in.byte() % 16);
      w.text(t);
      x.text(t);
      break;
    }
    case 6: {
      std::string t = in.bytes(in.byte() % 12);
      w.comment(t);
      x.event("!" + line_ends(t));
      break;
    }
    case 7: {
      std::string target = name(in);
      std::string data = in.bytes(in.byte() % 12);
      w.processing_instruction(target, data);
      std::string d = line_ends(data);
      std::size_t b = d.find_first_not_of(" \t\n");
      x.event("?" + target + " " + (b == std::string::npos ? "" : d.substr(b)));
      break;
    }
    case 8: {
      bool nil = (in.byte() & 1) != 0;
      w.xsi_nil(nil);
      x.attribute(std::string("@{") + s::writer::xsi_namespace +
                  "}nil=" + (nil ? "true" : "false"));
      break;
    }
    default: {
      int v = static_cast<int>(in.byte()) - 128;
      w.value(v);
      x.text(std::to_string(v));
      break;
    }
    }
    return true;
  } catch (const s::writing_error&) {
    if (!w.failed())
      std::abort();
    try {
      w.end();
    } catch (const s::writing_error& e) {
      if (e.why() != s::writing_error::reason::failed)
        std::abort();
      return false;
    }
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  input in(data, size);
  unsigned flags = in.byte();
  s::writer_options o;
  o.pretty = (flags & 1) != 0;
  o.xml_declaration = (flags & 2) != 0;
  o.buffer_size = (flags & 4) != 0 ? 64 : 4096;
  std::string doc;
  s::writer w(doc, o);
  expected x;
  std::size_t depth = 0;
  while (!in.empty())
    if (!step(in, w, x, depth))
      return 0;
  try {
    for (; depth > 0; --depth) {
      w.end_element();
      x.event("/");
    }
    w.end();
  } catch (const s::writing_error&) {
    return 0; // no root
  }
  x.flush();

  zemro_fuzz::read_back r = zemro_fuzz::expat_events(doc);
  if (!r.well_formed)
    differ(doc, "the writer wrote a document Expat refuses: " + r.error);
  std::vector<std::string> got = r.events;
  std::vector<std::string> want = x.events;
  if (o.pretty) {
    got = without_blank_text(got);
    want = without_blank_text(want);
  }
  if (got != want) {
    std::string why = "events differ\n--- written ---\n";
    for (const std::string& e : want)
      why += e + "\n";
    why += "--- read ---\n";
    for (const std::string& e : got)
      why += e + "\n";
    differ(doc, why);
  }
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
