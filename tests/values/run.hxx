#ifndef TESTS_VALUES_RUN_HXX
#define TESTS_VALUES_RUN_HXX

// Drives a value parser through the protocol an element's text goes
// through, whole or split into pieces, and reports a value or the printed
// error, so that a table row states both in one string.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace values_test {

// pre(), _pre_impl(), the text in pieces of at most chunk characters (0:
// whole; an empty text sends no piece), _post_impl(), post().
template <typename T>
T run(zemro::cxx::parser::parser<T, char>& p, const std::string& text,
      std::size_t chunk = 0) {
  p.pre();
  p._pre_impl();
  std::size_t step = chunk == 0 ? text.size() : chunk;
  for (std::size_t i = 0; i < text.size(); i += step) {
    std::string piece(text, i, step);
    p._characters(zemro::cxx::parser::ro_string<char>(piece));
  }
  p._post_impl();
  return p.post();
}

// The outcome of one run: the value written by show(), or "error: " and
// what the exception prints.
template <typename T, typename Show>
std::string outcome(zemro::cxx::parser::parser<T, char>& p,
                    const std::string& text, std::size_t chunk, Show show) {
  try {
    return show(run(p, text, chunk));
  } catch (const zemro::cxx::parser::invalid_value<char>& e) {
    std::ostringstream os;
    os << "error: " << e;
    return os.str();
  }
}

// The chunk sizes every case is fed with: whole, then pieces of 1, 2 and 3
// characters, so that every boundary falls inside a piece somewhere.
constexpr std::size_t chunks[] = {0, 1, 2, 3};

// One row of a table: a text and what it gives, the value as show() writes
// it or "error: " and what the exception prints.
struct value_case {
  const char* text;
  const char* expected;
};

// Every row through a fresh parser P, whole and in every chunk size.
template <typename P, typename Show>
void check_table(const std::vector<value_case>& table, Show show) {
  for (const value_case& c : table) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    for (std::size_t chunk : chunks) {
      SCOPED_TRACE("chunk " + std::to_string(chunk));
      P p;
      EXPECT_EQ(outcome(p, c.text, chunk, show), c.expected);
    }
  }
}

} // namespace values_test

#endif // TESTS_VALUES_RUN_HXX
