/*
 * Checks the conversions between UTF-16 and narrow text, the string holder built on them and the
 * schema location lists. Table rows give the input, its length and the expected result, with
 * narrow text written as UTF-8 bytes. Each UTF-16 row goes through the copying conversion and then
 * through the view, with and without a caller's buffer. The fixture's live block count is compared
 * around each step, which shows who owns a result and when it is freed.
 */
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include <xercesc/util/XMLString.hpp>

#include <cxx/xml/local-code-page.hxx>
#include <cxx/xml/properties.hxx>
#include <cxx/xml/string.hxx>
#include <cxx/xml/transcode-buffer.hxx>
#include <cxx/xml/transcode.hxx>

#include "support.hxx"

namespace {

namespace xml = zemro::cxx::xml;
using xml_tests::exact_block;
using xml_tests::with_platform;

using transcoding = with_platform;

// Each input sits in a heap block of its own exact size, with a terminating
// zero only where the row says so, so that a read past the units the
// conversion may look at is caught by the memory checker.
TEST_F(transcoding, utf16_to_narrow) {
  // A length of 0 means up to the terminator, so a row with length 0 must be terminated or null;
  // otherwise the conversion would run off its block.
  struct row {
    const char* name;
    bool null;
    std::u16string units;
    bool terminated;
    std::size_t length;
    std::string expected;
  };
  // A length counts UTF-16 units, not bytes: the cut of 2 in the "non-ASCII cut" row keeps two
  // characters that take 2 + 3 = 5 bytes. It is an upper limit too, since a zero ends the text
  // earlier: 5 units of "ab\0def" give "ab". The explicit 6 keeps the units after that zero in the
  // input.
  const row rows[] = {
      {"null", true, u"", false, 0, ""},
      {"null with a length", true, u"", false, 5, ""},
      {"only the terminator", false, u"", true, 0, ""},
      {"whole string", false, u"abcdef", true, 0, "abcdef"},
      {"length cuts inside", false, u"abcdef", true, 3, "abc"},
      {"length is the whole", false, u"abcdef", true, 6, "abcdef"},
      {"no terminator after length", false, u"abc", false, 3, "abc"},
      {"zero among the first units", false, std::u16string(u"ab\0def", 6), true,
       5, "ab"},
      {"zero before the terminator", false, std::u16string(u"ab\0def", 6), true,
       0, "ab"},
      {"non-ASCII", false, u"gr\u00fc\u00dfe \u20ac \U0001F600", true, 0,
       "gr\xc3\xbc\xc3\x9f"
       "e \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"non-ASCII cut", false, u"\u00e9\u20acxyz", true, 2,
       "\xc3\xa9\xe2\x82\xac"},
      {"non-ASCII, no terminator", false, u"\u00fc\u20ac", false, 2,
       "\xc3\xbc\xe2\x82\xac"},
      {"long cut", false, std::u16string(300, u'y'), true, 200,
       std::string(200, 'y')},
      {"127 units, no terminator", false, std::u16string(127, u'z'), false, 127,
       std::string(127, 'z')},
      {"128 units, no terminator", false, std::u16string(128, u'z'), false, 128,
       std::string(128, 'z')},
      {"longer than 65535 units", false, std::u16string(70000, u'x'), true, 0,
       std::string(70000, 'x')},
  };

  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    std::unique_ptr<XMLCh[]> block(exact_block(r.units, r.terminated));
    const XMLCh* s = r.null ? nullptr : block.get();

    long before = live();
    EXPECT_EQ(xml::transcode<char>(s, r.length), r.expected);
    // The call without a length reads up to the terminator, so it fits only these rows. With "abc"
    // and length 3 it would read past the block, and with "abcdef" cut at 3 it would return all
    // six characters.
    if (r.length == 0) {
      EXPECT_EQ(xml::transcode<char>(s), r.expected);
    }
    // The view the event router passes on: the same text, NUL-terminated.
    // On the library's path it is the library's buffer while the holder
    // lives (none for an empty text); on the runtime's own it takes
    // nothing from the library, in the holder's buffer or the caller's.
    long held = !xml::local_code_page_is_utf8() && !r.expected.empty() ? 1 : 0;
    {
      // The inner scope destroys t before the count is read again. While it lives, the library's
      // path holds one block for "abcdef" and none for the null row.
      xml::transcoded<char> t(s, r.length);
      EXPECT_EQ(std::string(t.data(), t.size()), r.expected);
      // The view must end in a zero even where the input has none, as in the row with "abc" and
      // length 3.
      EXPECT_EQ(t.data()[t.size()], '\0');
      EXPECT_EQ(live(), before + held);
    }
    EXPECT_EQ(live(), before) << "a library buffer was not released";
    {
      // Declared before t so that it is destroyed after it, because the view may point into this
      // buffer.
      xml::transcode_buffer<char> buffer;
      xml::transcoded<char> t(s, r.length, buffer);
      EXPECT_EQ(std::string(t.data(), t.size()), r.expected);
      EXPECT_EQ(t.data()[t.size()], '\0');
      EXPECT_EQ(live(), before + held);
    }
    EXPECT_EQ(live(), before);
  }
}

TEST_F(transcoding, narrow_to_utf16_is_owned_by_the_caller) {
  struct row {
    const char* name;
    std::string text;
    std::u16string expected;
  };
  const row rows[] = {
      {"ascii", "abc", u"abc"},
      {"empty", "", u""},
      {"non-ASCII",
       "gr\xc3\xbc\xc3\x9f"
       "e \xe2\x82\xac \xf0\x9f\x98\x80",
       u"gr\u00fc\u00dfe \u20ac \U0001F600"},
      {"stops at an embedded zero", std::string("ab\0cd", 5), u"ab"},
  };

  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    long before = live();
    XMLCh* p = xml::transcode_to_xmlch<char>(r.text);
    // ASSERT, not EXPECT: the next line reads through p, so the test has to end here on null.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::u16string(p), r.expected);
    // This holds for the empty row as well, so even empty text comes back as an allocated block
    // that the caller must release.
    EXPECT_GT(live(), before) << "the result is not the library's buffer";
    xercesc::XMLString::release(&p);
    EXPECT_EQ(live(), before);
  }
}

TEST_F(transcoding, xml_string_releases_its_buffer) {
  static_assert(!std::is_copy_constructible<xml::string>::value,
                "two holders would own one buffer");
  static_assert(!std::is_copy_assignable<xml::string>::value,
                "two holders would own one buffer");

  for (bool by_exception : {false, true}) {
    SCOPED_TRACE(by_exception ? "left by exception" : "left normally");
    long before = live();
    try {
      // s lives inside the try block, so both ways out destroy it before the count is compared
      // below.
      xml::string s(std::string("hello.xml"));
      EXPECT_EQ(std::u16string(s.c_str()), u"hello.xml");
      EXPECT_GT(live(), before);
      if (by_exception)
        throw std::runtime_error("library call failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(live(), before);
  }
}

// Needs no fixture, as it compares only narrow strings and no live count.
TEST(properties, default_is_empty_and_setters_build_the_lists) {
  xml::properties<char> p;
  EXPECT_EQ(p.schema_location(), "");
  EXPECT_EQ(p.no_namespace_schema_location(), "");

  p.schema_location("urn:a", "a.xsd");
  // A second call appends its pair after a space and keeps the first, giving "urn:a a.xsd urn:b
  // dir/b.xsd".
  p.schema_location("urn:b", "dir/b.xsd");
  p.no_namespace_schema_location("hello.xsd");
  EXPECT_EQ(p.schema_location(), "urn:a a.xsd urn:b dir/b.xsd");
  EXPECT_EQ(p.no_namespace_schema_location(), "hello.xsd");
}

} // namespace
