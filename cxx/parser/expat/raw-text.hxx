#ifndef ZEMRO_CXX_PARSER_EXPAT_RAW_TEXT_HXX
#define ZEMRO_CXX_PARSER_EXPAT_RAW_TEXT_HXX

#include <cstddef>
#include <cstring>
#include <string>

#include <cxx/parser/expat/library.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// The document's own bytes from where Expat is, read one character at a
// time in the encodings Expat reads by itself: UTF-8 (and so US-ASCII),
// ISO-8859-1, and UTF-16 of either byte order. Expat has checked the bytes
// already.
class raw_text {
public:
  // The current event's bytes, or with whole_event false everything Expat
  // holds from the event on (an event it reports without its length). The
  // event must begin with an ASCII character, which tells the width. Empty
  // where Expat cannot show its input.
  raw_text(XML_Parser p, bool latin1, bool whole_event = true)
      : parser_(p), latin1_(latin1) {
    int offset = 0;
    int size = 0;
    const char* buffer = XML_GetInputContext(p, &offset, &size);
    int count = whole_event ? XML_GetCurrentByteCount(p) : size - offset;
    if (buffer == nullptr || count <= 0 || offset < 0 || offset > size ||
        count > size - offset)
      return;
    begin_ = reinterpret_cast<const unsigned char*>(buffer) + offset;
    at_ = begin_;
    end_ = at_ + count;
    if (count >= 2 && at_[0] != 0 && at_[1] == 0)
      width_ = 2;
    else if (count >= 2 && at_[0] == 0) {
      width_ = 2;
      big_endian_ = true;
    }
  }

  bool done() const { return end_ - at_ < width_; }

  // The next character, not read yet; 0 at the end.
  unsigned long peek() const {
    const unsigned char* p = at_;
    return done() ? 0 : decode(p);
  }

  // Reads the next character; 0 at the end.
  unsigned long next() { return done() ? 0 : decode(at_); }

  // Moves to the next ASCII character c, which is then the next to read;
  // false, at the end, when none follows.
  bool skip_to(unsigned char c) {
    if (width_ == 1) {
      const void* found =
          done() ? nullptr
                 : std::memchr(at_, c, static_cast<std::size_t>(end_ - at_));
      at_ = found != nullptr ? static_cast<const unsigned char*>(found) : end_;
    } else
      for (; !done() && peek() != c; next()) {
      }
    return !done();
  }

  // Where the next character is, for line() and column().
  const unsigned char* here() const { return at_; }

  // The line and column of the character at where, counted from 1 as
  // Expat counts them: a column a character, LF, CR or CR LF a line break.
  // Expat counts where the event is anew when asked, so only positions
  // reported are asked for.
  unsigned long line(const unsigned char* where) const {
    return static_cast<unsigned long>(XML_GetCurrentLineNumber(parser_)) +
           breaks_before(where).lines;
  }
  unsigned long column(const unsigned char* where) const {
    count c = breaks_before(where);
    if (c.lines == 0)
      c.column +=
          static_cast<unsigned long>(XML_GetCurrentColumnNumber(parser_));
    return c.column + 1;
  }

  // The character as UTF-8, as Expat reports names.
  static void append_utf8(std::string& s, unsigned long c) {
    if (c < 0x80)
      s += static_cast<char>(c);
    else if (c < 0x800) {
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      s += static_cast<char>(0xE0 | (c >> 12));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (c >> 18));
      s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

private:
  struct count {
    unsigned long lines = 0;  // line breaks
    unsigned long column = 0; // characters after the last one
  };

  count breaks_before(const unsigned char* where) const {
    count n;
    const unsigned char* p = begin_;
    while (p < where && end_ - p >= width_) {
      unsigned long c = decode(p);
      if (c == '\n' || c == '\r') {
        ++n.lines;
        n.column = 0;
        const unsigned char* q = p;
        if (c == '\r' && p < where && end_ - p >= width_ && decode(q) == '\n')
          p = q;
      } else
        ++n.column;
    }
    return n;
  }

  // The character at p, moving p past it; a sequence cut short by the end
  // yields what it has.
  unsigned long decode(const unsigned char*& p) const {
    if (width_ == 2) {
      unsigned long u = unit(p);
      p += 2;
      if (u >= 0xD800 && u < 0xDC00 && end_ - p >= 2) {
        unsigned long low = unit(p);
        p += 2;
        return 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
      }
      return u;
    }
    unsigned long c = *p++;
    if (latin1_ || c < 0xC0)
      return c;
    int more = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    c &= 0x3FU >> more;
    for (; more > 0 && p < end_; --more)
      c = (c << 6) | (*p++ & 0x3FU);
    return c;
  }

  unsigned long unit(const unsigned char* p) const {
    return big_endian_ ? (static_cast<unsigned long>(p[0]) << 8) | p[1]
                       : p[0] | (static_cast<unsigned long>(p[1]) << 8);
  }

  XML_Parser parser_;
  const unsigned char* begin_ = nullptr;
  const unsigned char* at_ = nullptr;
  const unsigned char* end_ = nullptr;
  std::ptrdiff_t width_ = 1;
  bool big_endian_ = false;
  bool latin1_;
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_RAW_TEXT_HXX
