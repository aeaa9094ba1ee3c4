#ifndef ZEMRO_TESTS_SUPPORT_RECORDING_ROOT_HXX
#define ZEMRO_TESTS_SUPPORT_RECORDING_ROOT_HXX

#include <string>
#include <vector>

#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

#include "event-log.hxx"

namespace test_support {

// Which of a root parser's own calls beyond pre() and post() a
// recording_root writes down: _pre_impl() and _post_impl(), _reset().
struct root_calls {
  bool impl_;
  bool reset_;
};

// A root parser that writes every event it receives, with pre(), post()
// and the calls root_calls selects, to a list in the format of event_log:
// its own (events) or one it is given, which it may share with other
// entries.
class recording_root : public zemro::cxx::parser::parser<void, char> {
public:
  using ro = zemro::cxx::parser::ro_string<char>;

  // Not delegating to the constructor below: naming events there, before
  // any member is made, is a use of the object before its lifetime begins;
  // here events, declared before log_, exists when log_ takes it.
  explicit recording_root(text_pieces text = text_pieces::joined,
                          root_calls calls = {false, true})
      : log_(events, {}, text), calls_(calls) {}

  recording_root(std::vector<std::string>& lines, text_pieces text,
                 root_calls calls)
      : log_(lines, {}, text), calls_(calls) {}

  recording_root(const recording_root&) = delete;
  recording_root& operator=(const recording_root&) = delete;

  void pre() override { log_.call("pre"); }
  void post() override { log_.call("post"); }

  void _pre_impl() override {
    if (calls_.impl_)
      log_.call("_pre_impl");
  }

  void _post_impl() override {
    if (calls_.impl_)
      log_.call("_post_impl");
  }

  void _start_element(const ro& ns, const ro& n) override { log_.start(ns, n); }
  void _end_element(const ro& ns, const ro& n) override { log_.end(ns, n); }

  void _attribute(const ro& ns, const ro& n, const ro& v) override {
    log_.attribute(ns, n, v);
  }

  void _characters(const ro& t) override { log_.characters(t); }

  void _reset() override {
    if (calls_.reset_)
      log_.call("_reset");
  }

  // The list of a recorder made without one.
  std::vector<std::string> events;

private:
  event_log log_;
  root_calls calls_;
};

} // namespace test_support

#endif // ZEMRO_TESTS_SUPPORT_RECORDING_ROOT_HXX
