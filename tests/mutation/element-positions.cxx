#include "element-positions.hxx"

#include <map>
#include <memory>
#include <stdexcept>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "xml-text.hxx"

namespace zemro_mutation {

namespace {

// The reader's position after each start and end tag.
class tag_recorder : public xercesc::DefaultHandler {
public:
  explicit tag_recorder(const element_positions& owner) : owner_(owner) {}

  void setDocumentLocator(const xercesc::Locator* const l) override {
    locator_ = l;
  }

  void startElement(const XMLCh*, const XMLCh*, const XMLCh* qname,
                    const xercesc::Attributes&) override {
    std::string name = utf8(qname);
    std::string path;
    if (open_.empty()) {
      path = "/" + name;
    } else {
      std::size_t k = ++open_.back().seen[name];
      path = spans_[open_.back().span].path + "/" + name + "[" +
             std::to_string(k) + "]";
    }
    std::size_t at = here();
    spans_.push_back({path, open_.size(), 0, at, 0, 0});
    open_.push_back({spans_.size() - 1, {}});
  }

  void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
    spans_[open_.back().span].end_end = here();
    open_.pop_back();
  }

  void fatalError(const xercesc::SAXParseException& e) override {
    if (failure_.empty())
      failure_ = std::to_string(e.getLineNumber()) + ":" +
                 std::to_string(e.getColumnNumber()) + ": " +
                 utf8(e.getMessage());
  }

  std::vector<element_positions::span> spans_;
  std::string failure_;

private:
  std::size_t here() const {
    return owner_.offset(
        static_cast<unsigned long>(locator_->getLineNumber()),
        static_cast<unsigned long>(locator_->getColumnNumber()));
  }

  struct open_element {
    std::size_t span;
    std::map<std::string, std::size_t> seen;
  };

  const element_positions& owner_;
  const xercesc::Locator* locator_ = nullptr;
  std::vector<open_element> open_;
};

// The offset of the '<' that begins the tag ending just before end: no
// '<' appears inside a tag.
std::size_t tag_begin(const std::string& text, std::size_t end) {
  std::size_t at = text.rfind('<', end == 0 ? 0 : end - 1);
  return at == std::string::npos ? 0 : at;
}

} // namespace

element_positions::element_positions(const schema_set& schemas,
                                     const std::string& text)
    : text_(text) {
  lines_.push_back(0);
  for (std::size_t i = 0; i < text_.size(); ++i)
    if (text_[i] == '\n')
      lines_.push_back(i + 1);

  tag_recorder recorder(*this);
  std::unique_ptr<xercesc::SAX2XMLReaderImpl> r = schemas.reader(false);
  r->setContentHandler(&recorder);
  r->setErrorHandler(&recorder);
  xercesc::MemBufInputSource source(
      reinterpret_cast<const XMLByte*>(text_.data()), text_.size(), u"text");
  r->parse(source);
  if (!recorder.failure_.empty())
    throw std::runtime_error("not well-formed: " + recorder.failure_);
  spans_ = std::move(recorder.spans_);
  for (span& s : spans_) {
    s.start_begin = tag_begin(text_, s.start_end);
    s.end_begin = tag_begin(text_, s.end_end);
  }
}

std::size_t element_positions::offset(unsigned long line,
                                      unsigned long column) const {
  if (line == 0 || line > lines_.size())
    return text_.size();
  std::size_t at = lines_[line - 1];
  // Columns count characters: skip the continuation bytes of UTF-8.
  for (unsigned long c = 1; c < column && at < text_.size(); ++c) {
    ++at;
    while (at < text_.size() &&
           (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80)
      ++at;
  }
  return at;
}

std::string element_positions::at(unsigned long line, unsigned long column,
                                  position_kind kind,
                                  const std::string& ended) const {
  if (line == 0)
    return std::string();
  std::size_t p = offset(line, column);
  const span* best = nullptr;
  for (const span& s : spans_) {
    // After a token, the position of an element's own report lies from
    // just after its start tag to just after its end tag; at a token, from
    // its start tag's '<' to its end tag's.
    bool inside = kind == position_kind::after_token
                      ? s.start_end <= p && p <= s.end_end
                      : s.start_begin <= p && p <= s.end_begin;
    if (inside && (best == nullptr || s.depth > best->depth))
      best = &s;
  }
  // At a token, the end of an empty-element tag is reported just after it
  // (Expat's position of that event), unless another tag begins there and
  // the report does not name the empty element.
  if (kind == position_kind::at_token) {
    const span* empty = nullptr;
    bool tag_here = false;
    for (const span& s : spans_) {
      tag_here = tag_here || s.start_begin == p || s.end_begin == p;
      if (s.end_begin == s.start_begin && s.end_end == p)
        empty = &s;
    }
    auto local = [](const std::string& path) {
      std::string step = path.substr(path.rfind('/') + 1);
      step = step.substr(0, step.find('['));
      return step.substr(step.find(':') + 1);
    };
    if (empty != nullptr &&
        (!tag_here || (!ended.empty() && local(empty->path) == ended)))
      best = empty;
  }
  return best == nullptr ? std::string() : best->path;
}

} // namespace zemro_mutation
