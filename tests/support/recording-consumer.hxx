#ifndef ZEMRO_TESTS_SUPPORT_RECORDING_CONSUMER_HXX
#define ZEMRO_TESTS_SUPPORT_RECORDING_CONSUMER_HXX

#include <string>
#include <vector>

#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/ro-string.hxx>

#include "event-log.hxx"

namespace test_support {

// An event consumer that writes every event to events in the format of
// event_log, each piece of text on its own line.
class recording_consumer : public zemro::cxx::parser::event_consumer<char> {
public:
  using ro = zemro::cxx::parser::ro_string<char>;

  recording_consumer() : log_(events) {}
  recording_consumer(const recording_consumer&) = delete;
  recording_consumer& operator=(const recording_consumer&) = delete;

  void start_element(const ro& ns, const ro& name) override {
    log_.start(ns, name);
  }

  void end_element(const ro& ns, const ro& name) override {
    log_.end(ns, name);
  }

  void attribute(const ro& ns, const ro& name, const ro& value) override {
    log_.attribute(ns, name, value);
  }

  void characters(const ro& t) override { log_.characters(t); }

  std::vector<std::string> events;

private:
  event_log log_;
};

} // namespace test_support

#endif // ZEMRO_TESTS_SUPPORT_RECORDING_CONSUMER_HXX
