// Writes hello's document (hello/sample/hello.xml's shape: a hello root, a
// greeting, then name elements, a greeting again every 1000 names) of a
// given number of names, through the runtime's XML writer, through the
// writers that zemro-skel --generate-tree generates from hello's schema
// (objects written a piece at a time), or by hand with std::ostream,
// escaping the text as a careful hand-written program does. All write the
// same bytes; bench/write-compare times them.
// Names come from a fixed pseudo-random sequence, 1 to 40 characters, about
// one in eight with characters beyond ASCII, and a few with characters that
// need escaping.
//
// Usage: bench_write_hello writer|objects|ostream|names count output
// (names: the names made and dropped, nothing written)

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include <cxx/serializer/writer.hxx>

#include "hello-tree.hxx"

namespace {

// splitmix64: small, fast and the same on every platform.
class sequence {
public:
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }

private:
  std::uint64_t state_ = 20240101;
};

const char ascii[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -.";
const char* const other[] = {
    "\xc3\xa9", "\xce\xa9", "\xe6\x97\xa5", "\xe2\x82\xac", "\xf0\x9f\x99\x82",
    "&",        "<"};
const char* const greetings[] = {"Hello", "Hi", "Gr\xc3\xbc\xc3\x9f Gott",
                                 "Bonjour"};

void make_name(sequence& r, std::string& s) {
  s.clear();
  unsigned length = 1 + r.below(40);
  bool wide = r.below(8) == 0;
  for (unsigned i = 0; i < length; ++i) {
    if (wide && r.below(3) == 0)
      s += other[r.below(sizeof other / sizeof other[0])];
    else
      s += ascii[r.below(sizeof ascii - 1)];
  }
}

const char* const xsi = "http://www.w3.org/2001/XMLSchema-instance";

void by_writer(std::ostream& os, unsigned long count) {
  zemro::cxx::serializer::writer_options o;
  o.pretty = true;
  zemro::cxx::serializer::writer w(os, o);
  w.add_namespace(xsi, "xsi");
  w.start_element("hello");
  w.attribute(xsi, "noNamespaceSchemaLocation", "hello.xsd");
  sequence r;
  std::string name;
  for (unsigned long i = 0; i < count; ++i) {
    if (i % 1000 == 0) {
      w.start_element("greeting");
      w.text(greetings[(i / 1000) % (sizeof greetings / sizeof *greetings)]);
      w.end_element();
    }
    make_name(r, name);
    w.start_element("name");
    w.text(name);
    w.end_element();
  }
  w.end_element();
  w.end();
}

// The root's start tag by hand, then one object of the root's type per
// name, holding that name and the greeting before it where one comes: the
// generated writer of its content writes it into the open root. The one
// object is kept, so its vectors keep their storage.
void by_objects(std::ostream& os, unsigned long count) {
  zemro::cxx::serializer::writer_options o;
  o.pretty = true;
  zemro::cxx::serializer::writer w(os, o);
  w.add_namespace(xsi, "xsi");
  w.start_element("hello");
  w.attribute(xsi, "noNamespaceSchemaLocation", "hello.xsd");
  sequence r;
  hello_objects::tree::hello_type piece;
  piece.name.resize(1);
  for (unsigned long i = 0; i < count; ++i) {
    piece.greeting.clear();
    if (i % 1000 == 0)
      piece.greeting.emplace_back(
          greetings[(i / 1000) % (sizeof greetings / sizeof *greetings)]);
    make_name(r, piece.name.front());
    hello_objects::tree::write_content(w, piece);
  }
  w.end_element();
  w.end();
}

// Text with &, < and > escaped, the runs between them written whole.
void escaped(std::ostream& os, const std::string& s) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char* e = s[i] == '&'   ? "&amp;"
                    : s[i] == '<' ? "&lt;"
                    : s[i] == '>' ? "&gt;"
                                  : nullptr;
    if (e == nullptr)
      continue;
    os.write(s.data() + run, static_cast<std::streamsize>(i - run));
    os << e;
    run = i + 1;
  }
  os.write(s.data() + run, static_cast<std::streamsize>(s.size() - run));
}

void by_hand(std::ostream& os, unsigned long count) {
  os << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<hello xmlns:xsi=\""
     << xsi << R"(" xsi:noNamespaceSchemaLocation="hello.xsd">)";
  sequence r;
  std::string name;
  for (unsigned long i = 0; i < count; ++i) {
    if (i % 1000 == 0) {
      os << "\n  <greeting>";
      escaped(os,
              greetings[(i / 1000) % (sizeof greetings / sizeof *greetings)]);
      os << "</greeting>";
    }
    make_name(r, name);
    os << "\n  <name>";
    escaped(os, name);
    os << "</name>";
  }
  os << "\n</hello>\n";
  os.flush();
}

// The names alone, made and dropped: the part of both runs that is not
// writing.
void names_only(unsigned long count) {
  sequence r;
  std::string name;
  std::size_t total = 0;
  for (unsigned long i = 0; i < count; ++i) {
    make_name(r, name);
    total += name.size();
  }
  if (total == 0)
    std::cerr << "no names" << std::endl;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc != 4 || (std::strcmp(argv[1], "writer") != 0 &&
                    std::strcmp(argv[1], "objects") != 0 &&
                    std::strcmp(argv[1], "ostream") != 0 &&
                    std::strcmp(argv[1], "names") != 0)) {
    std::cerr
        << "usage: bench_write_hello writer|objects|ostream|names count output"
        << std::endl;
    return 2;
  }
  char* end = nullptr;
  unsigned long count = std::strtoul(argv[2], &end, 10);
  if (*argv[2] == '\0' || *end != '\0') {
    std::cerr << "bad count '" << argv[2] << "'" << std::endl;
    return 2;
  }
  std::ofstream os(argv[3], std::ios::binary);
  try {
    if (std::strcmp(argv[1], "writer") == 0)
      by_writer(os, count);
    else if (std::strcmp(argv[1], "objects") == 0)
      by_objects(os, count);
    else if (std::strcmp(argv[1], "names") == 0)
      names_only(count);
    else
      by_hand(os, count);
  } catch (const zemro::cxx::serializer::writing_error& e) {
    std::cerr << e << std::endl;
    return 1;
  }
  os.close();
  if (!os) {
    std::cerr << "cannot write " << argv[3] << std::endl;
    return 1;
  }
  return 0;
}
