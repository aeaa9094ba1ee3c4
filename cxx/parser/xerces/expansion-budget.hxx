#ifndef ZEMRO_CXX_PARSER_XERCES_EXPANSION_BUDGET_HXX
#define ZEMRO_CXX_PARSER_XERCES_EXPANSION_BUDGET_HXX

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cxx/parser/diagnostic.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/limits.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// What entity expansion may cost one parse, the document and every schema
// it loads together. Three measures, each checked where the XML library
// gives the runtime a look:
// - expansions: every expansion of an entity, of any kind and anywhere,
//   makes the library create a reader, which the parse's memory manager
//   sees;
// - memory: text that expansion builds up before anything is reported (an
//   attribute value or default, an entity value, a schema's text) is held
//   in memory the library allocates through that manager;
// - output: text handed to the content handler, expanded or not.
// Memory and output may reach their thresholds freely and beyond them grow
// to factor times the bytes read from the document and its schemas: an
// ordinary document's output is about its size and the library allocates
// about as much, while an entity bomb's grow without its input.
class expansion_budget {
public:
  expansion_budget(
      std::size_t max_expansions, double factor,
      std::size_t text_threshold = amplification_text_threshold,
      std::size_t memory_threshold = amplification_memory_threshold)
      : max_expansions_(max_expansions), factor_(factor),
        text_threshold_(text_threshold), memory_threshold_(memory_threshold) {}

  expansion_budget(const expansion_budget&) = delete;
  expansion_budget& operator=(const expansion_budget&) = delete;

  // Back to nothing spent, for the next parse through the same reader: no
  // count, position or diagnostic of the last one carries over.
  void reset() {
    input_ = 0;
    expansions_ = 0;
    memory_ = 0;
    output_ = 0;
    locator_ = nullptr;
    exceeded_ = false;
    reason_.clear();
    id_.clear();
    line_ = 0;
    column_ = 0;
  }

  // Bytes read from the document and from what it loads (schemas, and
  // external entities where they are allowed).
  void input(std::size_t n) { input_ += n; }
  std::size_t input() const { return input_; }

  // One more entity expansion; false once there are too many.
  bool expansion() {
    if (++expansions_ <= max_expansions_)
      return true;
    exceed("more than " + std::to_string(max_expansions_) +
           " entity expansions");
    return false;
  }

  // Memory the library allocates; false once it outgrows the input.
  bool memory(std::size_t n) {
    memory_ += n;
    // The first test alone decides for almost every call.
    if (memory_ <= memory_threshold_ || within(memory_, memory_threshold_))
      return true;
    exceed("entity expansion takes more than " + factor_text() +
           " times the document's size in memory");
    return false;
  }

  // Text reported to the content handler; false once it outgrows the
  // input.
  bool output(std::size_t n) {
    output_ += n;
    // The first test alone decides for almost every call; the rest is out
    // of the way of the event router, which calls this for every event.
    return output_ <= text_threshold_ || output_beyond_threshold();
  }

  // Where the parse is, for the diagnostic of a budget exceeded.
  void locator(const xercesc::Locator* l) { locator_ = l; }

  // Once exceeded, the budget stays so: the diagnostic is the first one.
  bool exceeded() const { return exceeded_; }
  const std::string& reason() const { return reason_; }
  const std::basic_string<XMLCh>& id() const { return id_; }
  unsigned long line() const { return line_; }
  unsigned long column() const { return column_; }

private:
  bool output_beyond_threshold() {
    if (within(output_, text_threshold_))
      return true;
    exceed("entity expansion makes the text more than " + factor_text() +
           " times the document's size");
    return false;
  }

  // What is past the threshold, used above it, is at most factor times
  // the input.
  bool within(std::size_t used, std::size_t threshold) const {
    return static_cast<double>(used - threshold) <=
           factor_ * static_cast<double>(input_);
  }

  // The factor as the diagnostics print it: a whole one without a
  // fraction ("100"), another with up to six digits ("2.5").
  std::string factor_text() const {
    if (factor_ >= 0 && factor_ < 1e15 &&
        factor_ ==
            static_cast<double>(static_cast<unsigned long long>(factor_)))
      return std::to_string(static_cast<unsigned long long>(factor_));
    std::ostringstream os;
    os << factor_;
    return os.str();
  }

  void exceed(std::string reason) {
    if (exceeded_)
      return;
    exceeded_ = true;
    reason_ = std::move(reason);
    if (locator_ == nullptr)
      return;
    const XMLCh* id = locator_->getPublicId() != nullptr
                          ? locator_->getPublicId()
                          : locator_->getSystemId();
    if (id != nullptr)
      id_.assign(id, xercesc::XMLString::stringLen(id));
    line_ = position(locator_->getLineNumber());
    column_ = position(locator_->getColumnNumber());
  }

  static unsigned long position(XMLFileLoc l) {
    return l == static_cast<XMLFileLoc>(-1) ? 0UL
                                            : static_cast<unsigned long>(l);
  }

  std::size_t max_expansions_;
  double factor_;
  std::size_t text_threshold_;
  std::size_t memory_threshold_;

  std::size_t input_ = 0;
  std::size_t expansions_ = 0;
  std::size_t memory_ = 0;
  std::size_t output_ = 0;

  const xercesc::Locator* locator_ = nullptr;
  bool exceeded_ = false;
  std::string reason_;
  std::basic_string<XMLCh> id_;
  unsigned long line_ = 0;
  unsigned long column_ = 0;
};

// The diagnostic of an exceeded budget, in the form of the reader's own.
template <typename C>
parsing<C> budget_exceeded(const expansion_budget& b) {
  std::basic_string<C> id;
  if (!b.id().empty())
    id = xml::transcode<C>(b.id().c_str());
  const std::string& reason = b.reason();
  return zemro::cxx::parser::diagnostic<C>(
      id, b.line(), b.column(),
      std::basic_string<C>(reason.begin(), reason.end()));
}

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_EXPANSION_BUDGET_HXX
