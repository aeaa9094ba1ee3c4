// The runtime's own UTF-8 conversions against the XML library's transcoder:
// random text of every plane at every length from 0 to 300 units and a few
// long ones, cut at random points (inside surrogate pairs too), both ways,
// byte for byte; and what the reader does with a surrogate pair at the end
// of its text buffer.

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/xerces/event-router.hxx>
#include <cxx/xml/local-code-page.hxx>
#include <cxx/xml/transcode-buffer.hxx>
#include <cxx/xml/transcode.hxx>
#include <cxx/xml/utf8.hxx>

#include "recording-consumer.hxx"
#include "support.hxx"

namespace {

namespace xml = zemro::cxx::xml;
using xml_tests::exact_block;
using recorder = test_support::recording_consumer;
using xml_tests::with_platform;

// The library's conversion of the first n units of s (cut off with a zero
// in a copy, as the library needs it).
std::string library_narrow(const XMLCh* s, std::size_t n) {
  std::u16string cut(s, n);
  char* p = xercesc::XMLString::transcode(cut.c_str());
  std::string r(p != nullptr ? p : "(null)");
  xercesc::XMLString::release(&p);
  return r;
}

std::u16string library_utf16(const std::string& s) {
  XMLCh* p = xercesc::XMLString::transcode(s.c_str());
  std::u16string r(p != nullptr ? p : u"(null)");
  xercesc::XMLString::release(&p);
  return r;
}

std::string own_narrow(const XMLCh* s, std::size_t n) {
  std::string r(xml::utf8::max_bytes(n), '\0');
  r.resize(xml::utf8::from_utf16(s, n, &r[0]));
  return r;
}

std::u16string own_utf16(const std::string& s) {
  std::u16string r(xml::utf8::max_units(s.size()), u'\0');
  r.resize(xml::utf8::to_utf16(s.data(), s.size(), &r[0]));
  return r;
}

// Well-formed UTF-16 of n units with characters from every plane: ASCII,
// two- and three-byte characters (around the surrogates, up to U+FFFF) and
// pairs; never a zero unit.
std::u16string random_text(std::mt19937& g, std::size_t n) {
  std::uniform_int_distribution<int> kind(0, 4);
  std::uniform_int_distribution<unsigned> ascii(1, 0x7F);
  std::uniform_int_distribution<unsigned> two(0x80, 0x7FF);
  std::uniform_int_distribution<unsigned> three(0x800, 0xFFFF - 0x800);
  std::uniform_int_distribution<unsigned> plane(0x10000, 0x10FFFF);
  std::u16string s;
  while (s.size() < n) {
    switch (kind(g)) {
    case 0:
    case 1:
      s += static_cast<char16_t>(ascii(g));
      break;
    case 2:
      s += static_cast<char16_t>(two(g));
      break;
    case 3: {
      unsigned c = three(g);
      s += static_cast<char16_t>(c < 0xD800 ? c : c + 0x800);
      break;
    }
    default:
      if (s.size() + 2 > n) {
        s += u'x';
        break;
      }
      unsigned c = plane(g) - 0x10000;
      s += static_cast<char16_t>(0xD800 + (c >> 10));
      s += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return s;
}

using utf8_conversion = with_platform;

TEST_F(utf8_conversion, the_runtime_path_is_on_unless_forced_off) {
#ifdef ZEMRO_CXX_LIBRARY_TRANSCODER
  EXPECT_FALSE(xml::local_code_page_is_utf8());
#else
  // The tests run with a UTF-8 locale and the library's ICU transcoder.
  EXPECT_TRUE(xml::local_code_page_is_utf8());
#endif
}

TEST_F(utf8_conversion, random_text_matches_the_library_both_ways) {
  std::mt19937 g(20261223);
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n <= 300; ++n)
    lengths.push_back(n);
  lengths.insert(lengths.end(), {4095, 65536, 200001});

  for (std::size_t n : lengths) {
    SCOPED_TRACE("length " + std::to_string(n));
    std::u16string text = random_text(g, n);
    // Unterminated, so that a read past n is caught by the memory
    // checker; a count of 0 means up to the terminator, so the empty text
    // has one.
    std::unique_ptr<XMLCh[]> block(exact_block(text, n == 0));

    std::string narrow = library_narrow(block.get(), n);
    ASSERT_EQ(own_narrow(block.get(), n), narrow);
    ASSERT_EQ(own_utf16(narrow), library_utf16(narrow));
    ASSERT_EQ(own_utf16(narrow), text);
    // The runtime's entry points, whichever path this build takes: counted,
    // and terminated as names are (ASCII runs longer than the buffer's
    // room included).
    ASSERT_EQ(xml::transcode<char>(block.get(), n), narrow);
    ASSERT_EQ(xml::transcode<char>(text.c_str()), narrow);
    XMLCh* back = xml::transcode_to_xmlch<char>(narrow);
    ASSERT_EQ(std::u16string(back), text);
    xercesc::XMLString::release(&back);

    // Cut at random points, as the reader may cut text into chunks: each
    // piece alone, a half pair at either end included.
    std::uniform_int_distribution<std::size_t> piece(1, 40);
    for (std::size_t at = 0; at < n;) {
      std::size_t m = std::min(piece(g), n - at);
      std::string expected = library_narrow(block.get() + at, m);
      ASSERT_EQ(own_narrow(block.get() + at, m), expected) << "at " << at;
      ASSERT_EQ(xml::transcode<char>(block.get() + at, m), expected)
          << "at " << at;
      at += m;
    }
  }
}

// Terminated text whose ASCII head ends just before, at and after the room
// a buffer has in place, followed by characters that are not ASCII: the
// path that copies ASCII first and starts over once it meets another.
TEST_F(utf8_conversion, terminated_ascii_heads_around_the_buffer_room) {
  for (std::size_t head : {126, 127, 128, 129, 300}) {
    for (const char16_t* tail : {u"", u"\u00e9", u"\U0001F600x"}) {
      std::u16string text = std::u16string(head, u'a') + tail;
      SCOPED_TRACE(std::to_string(head) + " ASCII units, then " +
                   std::to_string(text.size() - head));
      xml::transcode_buffer<char> buffer;
      xml::transcoded<char> t(text.c_str(), 0, buffer);
      EXPECT_EQ(std::string(t.data(), t.size()),
                library_narrow(text.data(), text.size()));
    }
  }
}

// Text whose last units are ASCII after characters that are not, at every
// length around the eight units converted at once: a tail of eight ASCII
// units is stored in one piece over bytes already written, which must be
// the same ones.
TEST_F(utf8_conversion, ascii_tails_after_other_characters_match_the_library) {
  for (const char16_t* middle : {u"", u"\u00e9", u"\u4e2d\u00e9", u"\U0001F600",
                                 u"a\U0001F600b\u00e9", u"\xd800"}) {
    for (std::size_t lead = 0; lead <= 9; ++lead) {
      for (std::size_t tail = 0; tail <= 17; ++tail) {
        std::u16string text(lead, u'x');
        text += middle;
        for (std::size_t i = 0; i < tail; ++i)
          text += static_cast<char16_t>(u'a' + i % 26);
        SCOPED_TRACE(std::to_string(lead) + " + " +
                     std::to_string(text.size() - lead - tail) + " + " +
                     std::to_string(tail) + " units");
        std::unique_ptr<XMLCh[]> block(exact_block(text, false));
        EXPECT_EQ(own_narrow(block.get(), text.size()),
                  library_narrow(block.get(), text.size()));
      }
    }
  }
}

// Unpaired surrogates in every position, and UTF-8 that is ill-formed in
// every way the decoder treats apart.
TEST_F(utf8_conversion, ill_formed_input_matches_the_library) {
  const std::u16string wide[] = {
      {0xD800},         {0xDC00},         {u'a', 0xD83D},
      {0xDE00, u'a'},   {0xD800, 0xD800}, {0xDC00, 0xD800},
      {0xDBFF, 0xDFFF}, {0xFFFE, 0xFFFF}, {0xD83D, u'x', 0xDE00},
  };
  for (const std::u16string& s : wide) {
    SCOPED_TRACE(testing::PrintToString(s));
    EXPECT_EQ(own_narrow(s.data(), s.size()),
              library_narrow(s.data(), s.size()));
  }

  const std::string narrow[] = {
      "\x80",         "\xbf\x80",      "\xc0\x80",         "\xc1\xbf",
      "\xc2",         "\xc2x",         "\xe0\x80\x80",     "\xe0\xa0",
      "\xe0\xa0\x80", "\xed\xa0\x80",  "\xed\x9f\xbf",     "\xef\xbf\xbf",
      "\xf0\x80",     "\xf0\x90\x80",  "\xf0\x90\x80\x80", "\xf4\x8f\xbf\xbf",
      "\xf4\x90\x80", "\xf5\x80",      "\xf8\x88\x80\x80", "\xfe\xff",
      "\xe2x\x82",    "a\xf0\x9f\x98",
  };
  for (const std::string& s : narrow) {
    SCOPED_TRACE(testing::PrintToString(s));
    EXPECT_EQ(own_utf16(s), library_utf16(s));
  }
}

// The router, keeping every chunk of text as the reader delivered it.
class chunk_router : public zemro::cxx::parser::xerces::event_router<char> {
public:
  using event_router::event_router;

  void characters(const XMLCh* const text, const XMLSize_t count) override {
    chunks.emplace_back(text, count);
    event_router::characters(text, count);
  }

  std::vector<std::u16string> chunks;
};

// The reader hands on its text when its buffer of 2^20 units is full, also
// between the two halves of a pair: each half then reaches the router alone
// and converts, as with the library, to U+FFFD.
TEST_F(utf8_conversion, a_pair_split_by_the_reader_converts_as_the_library) {
  const std::size_t full = std::size_t(1) << 20;
  std::string doc = "<t>" + std::string(full - 1, 'a') +
                    "\xf0\x9f\x98\x80"
                    "b</t>";

  recorder r;
  chunk_router router(r);
  std::unique_ptr<xercesc::SAX2XMLReader> reader(
      xercesc::XMLReaderFactory::createXMLReader(
          xercesc::XMLPlatformUtils::fgMemoryManager));
  reader->setContentHandler(&router);
  xercesc::MemBufInputSource in(reinterpret_cast<const XMLByte*>(doc.data()),
                                doc.size(), "split.xml");
  reader->parse(in);

  ASSERT_EQ(router.chunks.size(), 2u);
  EXPECT_EQ(router.chunks[0].size(), full);
  EXPECT_EQ(router.chunks[0].back(), 0xD83D);
  EXPECT_EQ(router.chunks[1], (std::u16string{0xDE00, u'b'}));

  std::vector<std::string> expected = {"start t"};
  for (const std::u16string& c : router.chunks)
    expected.push_back("chars " + library_narrow(c.data(), c.size()));
  expected.push_back("end t");
  EXPECT_EQ(r.events, expected);
  EXPECT_EQ(r.events[1].substr(r.events[1].size() - 4), "a\xef\xbf\xbd");
}

} // namespace
