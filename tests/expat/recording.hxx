/*
 * Flattens the events of one or more parses into a list of strings, one entry per event. Element
 * and attribute names pass through qualified(), and the text callback may extend the last entry
 * instead of adding one. Nothing here empties the list, so a reused object keeps earlier events.
 */
#ifndef ZEMRO_TESTS_EXPAT_RECORDING_HXX
#define ZEMRO_TESTS_EXPAT_RECORDING_HXX

#include <string>
#include <vector>

#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

// A root parser that writes down every event it receives, adjacent text
// pieces joined: the two XML libraries split text differently.
class recording : public zemro::cxx::parser::parser<void, char> {
public:
  using ro = zemro::cxx::parser::ro_string<char>;

  std::vector<std::string> events;

  void pre() override { events.emplace_back("pre"); }
  void post() override { events.emplace_back("post"); }

  void _start_element(const ro& ns, const ro& n) override {
    events.push_back("start " + qualified(ns, n));
  }

  void _end_element(const ro& ns, const ro& n) override {
    events.push_back("end " + qualified(ns, n));
  }

  void _attribute(const ro& ns, const ro& n, const ro& v) override {
    events.push_back("attr " + qualified(ns, n) + "=" + std::string(v));
  }

  void _characters(const ro& t) override {
    // Any other event in between starts a new entry: "a", an element, then "c" gives two chars
    // entries.
    if (!events.empty() && events.back().compare(0, 6, "chars ") == 0)
      events.back() += t;
    else
      events.push_back("chars " + std::string(t));
  }

  void _reset() override { events.emplace_back("reset"); }

private:
  static std::string qualified(const ro& ns, const ro& n) {
    // Name b in namespace urn:x becomes "urn:x#b".
    return ns.empty() ? std::string(n) : std::string(ns) + "#" + std::string(n);
  }
};

#endif // ZEMRO_TESTS_EXPAT_RECORDING_HXX
