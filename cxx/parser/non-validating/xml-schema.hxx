#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_XML_SCHEMA_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_XML_SCHEMA_HXX

// The value parsers of XML Schema's built-in types under the names that
// generated skeletons and hand-written code use alike: the type's name in
// lower case with underscores, a trailing underscore where that is a C++
// keyword. Each is a parser for char, ready to construct. The value types
// and the rules of each parser are listed in docs/value-parsers.md.

#include <cxx/parser/non-validating/binary.hxx>
#include <cxx/parser/non-validating/boolean.hxx>
#include <cxx/parser/non-validating/date-time.hxx>
#include <cxx/parser/non-validating/decimal.hxx>
#include <cxx/parser/non-validating/enumeration.hxx>
#include <cxx/parser/non-validating/floats.hxx>
#include <cxx/parser/non-validating/integers.hxx>
#include <cxx/parser/non-validating/list.hxx>
#include <cxx/parser/non-validating/lists.hxx>
#include <cxx/parser/non-validating/qname.hxx>
#include <cxx/parser/non-validating/string-family.hxx>
#include <cxx/parser/non-validating/string.hxx>

namespace xml_schema {

// The string family.
using string = zemro::cxx::parser::non_validating::string<char>;
using normalized_string =
    zemro::cxx::parser::non_validating::normalized_string<char>;
using token = zemro::cxx::parser::non_validating::token<char>;
using language = zemro::cxx::parser::non_validating::language<char>;
using name = zemro::cxx::parser::non_validating::name<char>;
using ncname = zemro::cxx::parser::non_validating::ncname<char>;
using nmtoken = zemro::cxx::parser::non_validating::nmtoken<char>;
using id = zemro::cxx::parser::non_validating::id<char>;
using idref = zemro::cxx::parser::non_validating::idref<char>;
using entity = zemro::cxx::parser::non_validating::entity<char>;
using any_uri = zemro::cxx::parser::non_validating::any_uri<char>;

// Booleans and numbers.
using boolean = zemro::cxx::parser::non_validating::boolean<char>;
using byte = zemro::cxx::parser::non_validating::byte<char>;
using unsigned_byte = zemro::cxx::parser::non_validating::unsigned_byte<char>;
using short_ = zemro::cxx::parser::non_validating::short_<char>;
using unsigned_short = zemro::cxx::parser::non_validating::unsigned_short<char>;
using int_ = zemro::cxx::parser::non_validating::int_<char>;
using unsigned_int = zemro::cxx::parser::non_validating::unsigned_int<char>;
using long_ = zemro::cxx::parser::non_validating::long_<char>;
using unsigned_long = zemro::cxx::parser::non_validating::unsigned_long<char>;
using integer = zemro::cxx::parser::non_validating::integer<char>;
using non_positive_integer =
    zemro::cxx::parser::non_validating::non_positive_integer<char>;
using negative_integer =
    zemro::cxx::parser::non_validating::negative_integer<char>;
using non_negative_integer =
    zemro::cxx::parser::non_validating::non_negative_integer<char>;
using positive_integer =
    zemro::cxx::parser::non_validating::positive_integer<char>;
using decimal = zemro::cxx::parser::non_validating::decimal<char>;
using float_ = zemro::cxx::parser::non_validating::float_<char>;
using double_ = zemro::cxx::parser::non_validating::double_<char>;

// Dates, times and durations.
using date = zemro::cxx::parser::non_validating::date<char>;
using time = zemro::cxx::parser::non_validating::time<char>;
using date_time = zemro::cxx::parser::non_validating::date_time<char>;
using g_year_month = zemro::cxx::parser::non_validating::g_year_month<char>;
using g_year = zemro::cxx::parser::non_validating::g_year<char>;
using g_month_day = zemro::cxx::parser::non_validating::g_month_day<char>;
using g_day = zemro::cxx::parser::non_validating::g_day<char>;
using g_month = zemro::cxx::parser::non_validating::g_month<char>;
using duration = zemro::cxx::parser::non_validating::duration<char>;

// Names, lists of names and tokens.
using qname = zemro::cxx::parser::non_validating::qname<char>;
using notation = zemro::cxx::parser::non_validating::notation<char>;
using nmtokens = zemro::cxx::parser::non_validating::nmtokens<char>;
using idrefs = zemro::cxx::parser::non_validating::idrefs<char>;
using entities = zemro::cxx::parser::non_validating::entities<char>;

// A list type of any item type: list<int_> reads "1 2 3" as a
// std::vector<int>.
template <typename P>
using list = zemro::cxx::parser::non_validating::list<P, char>;

// Binary data.
using hex_binary = zemro::cxx::parser::non_validating::hex_binary<char>;
using base64_binary = zemro::cxx::parser::non_validating::base64_binary<char>;

} // namespace xml_schema

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_XML_SCHEMA_HXX
