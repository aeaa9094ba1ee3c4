/*
 * Turns type-map files into one table of mappings, keyed by namespace and local name. A line is
 * split into fields at its blanks, its first field picks the kind of line, and the other fields
 * are checked for their form before the mapping is stored. A namespace line holds for the mapping
 * lines below it in the same file, while the table is shared by the files, so a type cannot be
 * mapped twice even across them. The first bad line ends the reading with a failure.
 */
#include "type-map.hxx"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "failure.hxx"

namespace zemro {
namespace skel {

namespace {

// Counting '\r' as a blank lets files with CRLF line ends read like the others, since getline
// takes off just the '\n'.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The fields of a line: split at blanks, except inside <...> after a
// name (template arguments) and inside "..." or a header's <...>.
std::vector<std::string> fields(const std::string& line) {
  // The line simple price ::shop::amount<long, 2> p <a.hxx> gives five fields, as the blank after
  // the comma lies at depth 1. No field is empty, since it starts at a character that is not
  // blank; read_file() relies on this when it looks at f[0][0].
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    std::size_t from = i;
    if (line[i] == '"' || line[i] == '<') {
      char close = line[i] == '"' ? '"' : '>';
      std::size_t end = line.find(close, i + 1);
      i = end == std::string::npos ? line.size() : end + 1;
      // Text stuck to the closing mark stays in the field, so that header_name() refuses it
      // instead of it passing as a field of its own.
      while (i < line.size() && !blank(line[i]))
        ++i;
    } else {
      int depth = 0;
      for (; i < line.size() && (depth > 0 || !blank(line[i])); ++i) {
        if (line[i] == '<')
          ++depth;
        else if (line[i] == '>')
          --depth;
      }
    }
    r.push_back(line.substr(from, i - from));
  }
  return r;
}

// An XML name without a prefix, as far as ASCII goes; other characters
// are left to the lookup in the schemas.
bool xml_local_name(const std::string& s) {
  if (s.empty() || digit(s[0]) || s[0] == '-' || s[0] == '.')
    return false;
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    if (!(letter(c) || digit(c) || c == '-' || c == '.' || u >= 0x80))
      return false;
  }
  return true;
}

// A C++ type name: identifiers joined by ::, each with template arguments
// that are type names or numbers, e.g. ::shop::amount<long, 2>.
class type_name_reader {
public:
  explicit type_name_reader(const std::string& s) : s_(s) {}

  // Succeeds only if one type name uses up the whole string: unsigned long stops after unsigned
  // and fails.
  bool read() { return type() && (skip(), i_ == s_.size()); }

private:
  void skip() {
    while (i_ < s_.size() && blank(s_[i_]))
      ++i_;
  }

  bool take(const char* t) {
    std::size_t n = std::strlen(t);
    // At the end of the string compare() sees an empty piece, which differs from t, so no bounds
    // check is needed.
    if (s_.compare(i_, n, t) != 0)
      return false;
    i_ += n;
    return true;
  }

  bool identifier() {
    if (i_ >= s_.size() || !letter(s_[i_]))
      return false;
    while (i_ < s_.size() && (letter(s_[i_]) || digit(s_[i_])))
      ++i_;
    return true;
  }

  bool argument() {
    skip();
    if (i_ < s_.size() && digit(s_[i_])) {
      while (i_ < s_.size() && digit(s_[i_]))
        ++i_;
      return true;
    }
    return type();
  }

  bool type() {
    take("::");
    do {
      if (!identifier())
        return false;
      // One '>' is taken per level, so the >> of a<b<long>> closes the inner list first and then
      // the outer one.
      if (take("<")) {
        do {
          if (!argument())
            return false;
          skip();
        } while (take(","));
        if (!take(">"))
          return false;
      }
    } while (take("::"));
    return true;
  }

  const std::string& s_;
  std::size_t i_ = 0;
};

bool header_name(const std::string& s) {
  // The search from index 1 must first hit the closing mark, which rules out marks inside; the
  // size rules out "" and <>.
  return s.size() > 2 &&
         ((s.front() == '"' && s.back() == '"') ||
          (s.front() == '<' && s.back() == '>')) &&
         s.find_first_of("\"<>", 1) == s.size() - 1;
}

std::string shown(const type_mapping& m) {
  return m.ns.empty() ? "'" + m.local + "'"
                      : "'" + m.local + "' of namespace '" + m.ns + "'";
}

void read_file(const std::string& file, type_maps& maps) {
  // A folder opens as a stream too, and reads as an empty one.
  struct stat st {};
  if (stat(file.c_str(), &st) != 0)
    throw failure(file +
                  ": error: cannot read the type map: " + std::strerror(errno));
  if (S_ISDIR(st.st_mode))
    throw failure(file + ": error: cannot read the type map: it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw failure(file +
                  ": error: cannot read the type map: " + std::strerror(errno));
  // Local to the call, so a file starts with no namespace whatever the file before it set.
  std::string ns;
  std::string text;
  for (std::size_t line = 1; std::getline(in, text); ++line) {
    type_mapping m;
    m.file = file;
    m.line = line;
    // Throws and so does not return: the code after a call may count on the condition it tested.
    auto bad = [&](const std::string& why) {
      throw failure(m.error() + "bad line: " + why);
    };
    std::vector<std::string> f = fields(text);
    if (f.empty() || f[0][0] == '#')
      continue;
    if (f[0] == "namespace") {
      if (f.size() > 2)
        bad("namespace takes one URI, or none for no namespace");
      ns = f.size() == 2 ? f[1] : std::string();
      continue;
    }
    // The number of fields a mapping line must have, which is also the index of its first header:
    // 4 after a simple type's parser, else 3.
    std::size_t least = f[0] == "simple" ? 4 : 3;
    if (f[0] != "complex" && f[0] != "simple")
      bad("'" + f[0] + "' is not namespace, complex or simple");
    if (f.size() < least)
      bad(f[0] == "simple" ? "simple takes NAME CXX-TYPE PARSER [HEADER...]"
                           : "complex takes NAME CXX-TYPE [HEADER...]");
    m.ns = ns;
    m.local = f[1];
    m.complex = f[0] == "complex";
    m.cxx_type = f[2];
    if (!m.complex)
      m.parser = f[3];
    m.headers.assign(f.begin() + static_cast<std::ptrdiff_t>(least), f.end());
    if (!xml_local_name(m.local))
      bad("'" + m.local + "' is not the local name of a schema type");
    auto cxx_name = [&](const std::string& t) {
      if (!type_name_reader(t).read())
        bad("'" + t + "' is not a C++ type name such as shop::money");
    };
    cxx_name(m.cxx_type);
    if (!m.complex)
      cxx_name(m.parser);
    for (const std::string& h : m.headers) {
      if (!header_name(h))
        bad("'" + h + "' is not a header, \"file\" or <file>");
    }
    // The key leaves out the kind, so a complex and a simple mapping of the same name clash too.
    auto done = maps.find({m.ns, m.local});
    if (done != maps.end())
      throw failure(m.error() + "type " + shown(m) + " is mapped already at " +
                    done->second.file + ":" +
                    std::to_string(done->second.line));
    maps.emplace(std::make_pair(m.ns, m.local), m);
  }
  // getline ends the loop on a read error as it does at the end of the file; only bad() tells them
  // apart.
  if (in.bad())
    throw failure(file +
                  ": error: cannot read the type map: " + std::strerror(errno));
}

} // namespace

std::string type_mapping::error() const {
  return file + ":" + std::to_string(line) + ": error: ";
}

type_maps read_type_maps(const std::vector<std::string>& files) {
  type_maps r;
  for (const std::string& f : files)
    read_file(f, r);
  return r;
}

} // namespace skel
} // namespace zemro
