// Writes a hello document with a given number of name elements, valid
// against hello/sample/hello.xsd, which it names as hello.xsd next to the
// document. The output depends on the count only: names come from a fixed
// pseudo-random sequence, 1 to 40 characters long, about one in eight with
// non-ASCII characters (UTF-8). A greeting element opens the document and
// another one follows every 1000 names. With a third argument it also
// writes the lines hello is expected to print.
//
// Usage: bench_generate count document.xml [expected.txt]

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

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

// Two-, three- and four-byte UTF-8 sequences; the last is outside the BMP.
const char* const other[] = {"\xc3\xa9",        "\xc3\xbc",     "\xc3\x9f",
                             "\xc3\xb8",        "\xce\xa9",     "\xd0\xb6",
                             "\xe6\x97\xa5",    "\xe6\x9c\xac", "\xe2\x82\xac",
                             "\xf0\x9f\x99\x82"};

const char* const greetings[] = {"Hello", "Hi", "Gr\xc3\xbc\xc3\x9f Gott",
                                 "Bonjour",
                                 "\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab"
                                 "\xe3\x81\xa1\xe3\x81\xaf"};

std::string make_name(sequence& r) {
  unsigned length = 1 + r.below(40);
  bool wide = r.below(8) == 0;
  std::string s;
  for (unsigned i = 0; i < length; ++i) {
    if (wide && r.below(3) == 0)
      s += other[r.below(sizeof(other) / sizeof(other[0]))];
    else {
      char c = ascii[r.below(sizeof(ascii) - 1)];
      // Keep the text free of leading and trailing spaces for readability;
      // inner ones are kept as they are.
      if (c == ' ' && (i == 0 || i + 1 == length))
        c = '_';
      s += c;
    }
  }
  return s;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: " << argv[0] << " count document.xml [expected.txt]"
              << std::endl;
    return 1;
  }

  char* end;
  unsigned long count = std::strtoul(argv[1], &end, 10);
  if (*argv[1] == '\0' || *end != '\0') {
    std::cerr << argv[0] << ": bad count '" << argv[1] << "'" << std::endl;
    return 1;
  }

  std::ofstream doc(argv[2], std::ios::binary);
  std::ofstream expected;
  if (argc == 4)
    expected.open(argv[3], std::ios::binary);

  doc << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<hello xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
         "       xsi:noNamespaceSchemaLocation=\"hello.xsd\">\n";

  sequence r;
  std::string greeting;
  for (unsigned long i = 0; i < count; ++i) {
    if (i % 1000 == 0) {
      greeting =
          greetings[(i / 1000) % (sizeof(greetings) / sizeof(*greetings))];
      doc << "  <greeting>" << greeting << "</greeting>\n";
    }
    std::string name = make_name(r);
    doc << "  <name>" << name << "</name>\n";
    if (expected.is_open())
      expected << greeting << ", " << name << "!\n";
  }

  doc << "</hello>\n";

  doc.close();
  if (!doc) {
    std::cerr << argv[0] << ": cannot write " << argv[2] << std::endl;
    return 1;
  }
  if (expected.is_open()) {
    expected.close();
    if (!expected) {
      std::cerr << argv[0] << ": cannot write " << argv[3] << std::endl;
      return 1;
    }
  }
  return 0;
}
