// The date and time value parsers: every form of the tables, whole and in
// pieces, bare and inside whitespace, gives its value or the exact error;
// whitespace inside a form is an error; attributes go through the same
// parsers.

#include <cstddef>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/date-time.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/ro-string.hxx>

#include "date-time-cases.hxx"
#include "run.hxx"

namespace {

namespace nv = zemro::cxx::parser::non_validating;
namespace zp = zemro::cxx::parser;
using date_time_cases::lexical_case;
using zemro::cxx::parser::invalid_value;
using zemro::cxx::parser::parser;

std::string printed(const invalid_value<char>& e) {
  std::ostringstream os;
  os << e;
  return os.str();
}

// Each case bare and wrapped in whitespace of every kind, each fed whole and
// in pieces of 1, 2 and 3 characters, all through one parser object, so that
// nothing of an element or of an error reaches the next element.
template <typename T>
void check(parser<T, char>& p, const char* type,
           const std::vector<lexical_case<T>>& cases) {
  for (const lexical_case<T>& c : cases) {
    for (const std::string& text :
         {std::string(c.text), " \t\n\r" + std::string(c.text) + "\r\n\t "}) {
      for (std::size_t chunk : values_test::chunks) {
        SCOPED_TRACE("'" + text + "' in pieces of " + std::to_string(chunk));
        try {
          T v = values_test::run(p, text, chunk);
          ASSERT_TRUE(c.value.has_value()) << "accepted";
          EXPECT_TRUE(v == *c.value);
        } catch (const invalid_value<char>& e) {
          ASSERT_FALSE(c.value.has_value()) << printed(e);
          EXPECT_EQ(printed(e),
                    "invalid " + std::string(type) + " value '" + c.text + "'");
          EXPECT_EQ(e.type(), type);
        }
      }
    }
  }
}

TEST(DateTimeValue, Date) {
  xml_schema::date p;
  check(p, "date", date_time_cases::date);
}

TEST(DateTimeValue, Time) {
  xml_schema::time p;
  check(p, "time", date_time_cases::time);
}

TEST(DateTimeValue, DateTime) {
  xml_schema::date_time p;
  check(p, "dateTime", date_time_cases::date_time);
}

TEST(DateTimeValue, GYearMonth) {
  xml_schema::g_year_month p;
  check(p, "gYearMonth", date_time_cases::g_year_month);
}

TEST(DateTimeValue, GYear) {
  xml_schema::g_year p;
  check(p, "gYear", date_time_cases::g_year);
}

TEST(DateTimeValue, GMonthDay) {
  xml_schema::g_month_day p;
  check(p, "gMonthDay", date_time_cases::g_month_day);
}

TEST(DateTimeValue, GDay) {
  xml_schema::g_day p;
  check(p, "gDay", date_time_cases::g_day);
}

TEST(DateTimeValue, GMonth) {
  xml_schema::g_month p;
  check(p, "gMonth", date_time_cases::g_month);
}

TEST(DateTimeValue, Duration) {
  xml_schema::duration p;
  check(p, "duration", date_time_cases::duration);
}

// -PT0S is the zero duration, the same value as PT0S: it has no sign, so it
// equals the zero and prints as it does.
TEST(DateTimeValue, ZeroDurationHasNoSign) {
  xml_schema::duration p;
  for (const char* text : {"-PT0S", "-P0Y", "-P0DT0H0.000S"}) {
    SCOPED_TRACE(text);
    zp::duration v = values_test::run(p, text);
    EXPECT_FALSE(v.negative());
    EXPECT_TRUE(v == zp::duration());
  }
  EXPECT_TRUE(zp::duration(true, 0, 0, 0, 0, 0, 0, 1).negative());
  EXPECT_TRUE(zp::duration(true, 0, 0, 1, 0, 0, 0).negative());
}

template <typename T>
std::string outcome(parser<T, char>& p, const std::string& text,
                    std::size_t chunk) {
  return values_test::outcome(p, text, chunk,
                              [](const T&) { return std::string("accepted"); });
}

// Whitespace collapses to one space inside a form, which no form allows;
// the error quotes the collapsed text.
TEST(DateTimeValue, WhitespaceInsideIsAnError) {
  xml_schema::date d;
  xml_schema::time t;
  xml_schema::date_time dt;
  xml_schema::g_month_day md;
  xml_schema::duration du;
  for (std::size_t chunk : values_test::chunks) {
    SCOPED_TRACE("pieces of " + std::to_string(chunk));
    EXPECT_EQ(outcome(d, "2000-01-01 Z", chunk),
              "error: invalid date value '2000-01-01 Z'");
    EXPECT_EQ(outcome(d, "\t2000  -01-01\n", chunk),
              "error: invalid date value '2000 -01-01'");
    EXPECT_EQ(outcome(t, "12:00:00\t\n Z", chunk),
              "error: invalid time value '12:00:00 Z'");
    EXPECT_EQ(outcome(dt, "2000-01-01\n12:00:00", chunk),
              "error: invalid dateTime value '2000-01-01 12:00:00'");
    EXPECT_EQ(outcome(dt, "2000-01-01T 12:00:00", chunk),
              "error: invalid dateTime value '2000-01-01T 12:00:00'");
    EXPECT_EQ(outcome(md, "-- 02-29", chunk),
              "error: invalid gMonthDay value '-- 02-29'");
    EXPECT_EQ(outcome(du, "P1Y\r\r2M", chunk),
              "error: invalid duration value 'P1Y 2M'");
    // The same parsers still read a good form right after.
    EXPECT_EQ(outcome(du, " P1Y2M ", chunk), "accepted");
  }
}

// Simple content with attributes: a parser derived from the date parser
// reads its attribute through the time parser, and the element's text
// through its own.
class due_parser : public nv::date<char> {
public:
  bool
  _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
                  const zemro::cxx::parser::ro_string<char>& name,
                  const zemro::cxx::parser::ro_string<char>& value) override {
    if (name == "at" && ns.empty()) {
      at_ = nv::attribute_value(at_parser_, value);
      return true;
    }
    return false;
  }

  zp::time at_;

private:
  xml_schema::time at_parser_;
};

static_assert(std::is_base_of<nv::simple_content<char>, due_parser>::value);
static_assert(std::is_base_of<parser<zp::date, char>, due_parser>::value);

zp::date due(due_parser& p, const std::string& at, const std::string& text) {
  const std::string ns;
  const std::string name = "at";
  p.pre();
  p._pre_impl();
  p._attribute(ns, name, at);
  p._characters(text);
  p._post_impl();
  return p.post();
}

TEST(DateTimeValue, AttributesGoThroughTheSameParsers) {
  due_parser p;
  EXPECT_TRUE(due(p, " 09:30:00Z ", "2000-02-29") == zp::date(2000, 2, 29));
  EXPECT_TRUE(p.at_ == zp::time(9, 30, 0, 0, zp::time_zone(0)));

  try {
    due(p, "9:30", "2000-02-29");
    ADD_FAILURE() << "accepted";
  } catch (const invalid_value<char>& e) {
    EXPECT_EQ(printed(e), "invalid time value '9:30'");
  }
  try {
    due(p, "09:30:00", "2001-02-29");
    ADD_FAILURE() << "accepted";
  } catch (const invalid_value<char>& e) {
    EXPECT_EQ(printed(e), "invalid date value '2001-02-29'");
  }
  EXPECT_TRUE(due(p, "24:00:00", " -0001-12-31 ") == zp::date(-1, 12, 31));
  EXPECT_TRUE(p.at_ == zp::time(24, 0, 0));
}

} // namespace
