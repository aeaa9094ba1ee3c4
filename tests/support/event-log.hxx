#ifndef ZEMRO_TESTS_SUPPORT_EVENT_LOG_HXX
#define ZEMRO_TESTS_SUPPORT_EVENT_LOG_HXX

// The one format in which the tests write down the events a parser or an
// event consumer receives, one line each:
//
//   start ns#name        end ns#name        ("name" alone without a namespace)
//   attr ns#name=value   chars text
//   pre  _pre_impl  _post_impl  post  _reset   (calls, under their names)
//
// A recorder may name other hooks the same way ("any-start ns#name") and
// give a call an argument ("_pre 1"). A log made with an id puts it first,
// so that several parsers can share one list: "A start ns#d".

#include <string>
#include <vector>

#include <cxx/parser/ro-string.hxx>

namespace test_support {

// What a log does with text that arrives in several pieces: one line per
// piece, adjacent pieces joined into one line (the XML libraries split
// text differently), or joined with the pieces of whitespace only left out.
enum class text_pieces { kept, joined, joined_without_blanks };

class event_log {
public:
  using ro = zemro::cxx::parser::ro_string<char>;

  explicit event_log(std::vector<std::string>& lines,
                     const std::string& id = std::string(),
                     text_pieces text = text_pieces::kept)
      : lines_(lines), prefix_(id.empty() ? id : id + " "), text_(text) {}

  // "ns#name", or "name" without a namespace.
  static std::string qualified(const ro& ns, const ro& name) {
    return ns.empty() ? std::string(name)
                      : std::string(ns) + "#" + std::string(name);
  }

  void call(const std::string& hook) { lines_.push_back(prefix_ + hook); }

  void call(const std::string& hook, const std::string& argument) {
    lines_.push_back(prefix_ + hook + " " + argument);
  }

  void element(const std::string& hook, const ro& ns, const ro& name) {
    call(hook, qualified(ns, name));
  }

  void attribute(const std::string& hook, const ro& ns, const ro& name,
                 const ro& value) {
    call(hook, qualified(ns, name) + "=" + std::string(value));
  }

  void characters(const std::string& hook, const ro& text) {
    std::string t(text);
    if (text_ == text_pieces::joined_without_blanks &&
        t.find_first_not_of(" \t\r\n") == std::string::npos)
      return;
    std::string head = prefix_ + hook + " ";
    if (text_ != text_pieces::kept && !lines_.empty() &&
        lines_.back().compare(0, head.size(), head) == 0)
      lines_.back() += t;
    else
      lines_.push_back(head + t);
  }

  // The four events under their usual names.
  void start(const ro& ns, const ro& name) { element("start", ns, name); }
  void end(const ro& ns, const ro& name) { element("end", ns, name); }
  void attribute(const ro& ns, const ro& name, const ro& value) {
    attribute("attr", ns, name, value);
  }
  void characters(const ro& text) { characters("chars", text); }

private:
  std::vector<std::string>& lines_;
  std::string prefix_;
  text_pieces text_;
};

} // namespace test_support

#endif // ZEMRO_TESTS_SUPPORT_EVENT_LOG_HXX
