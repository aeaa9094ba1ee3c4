#ifndef ZEMRO_CXX_PARSER_XERCES_COUNTED_INPUT_SOURCE_HXX
#define ZEMRO_CXX_PARSER_XERCES_COUNTED_INPUT_SOURCE_HXX

#include <memory>
#include <utility>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/URLInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLURL.hpp>

#include <cxx/parser/xerces/expansion-budget.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// The document's input as the library would read it, with every byte read
// counted as input of the expansion budget.
class counted_input_source : public xercesc::InputSource {
public:
  // Over a source that outlives this one.
  counted_input_source(const xercesc::InputSource& source,
                       expansion_budget& budget)
      : source_(source), budget_(budget) {
    setSystemId(source_.getSystemId());
    setPublicId(source_.getPublicId());
    setEncoding(source_.getEncoding());
    setIssueFatalErrorIfNotFound(source_.getIssueFatalErrorIfNotFound());
  }

  // Over a source it owns.
  counted_input_source(std::unique_ptr<xercesc::InputSource> source,
                       expansion_budget& budget)
      : counted_input_source(*source, budget) {
    owned_ = std::move(source);
  }

  // The source for the document at the path or URI id, chosen as the
  // reader chooses it for a system id; null when that fails, so that the
  // reader meets and reports the failure itself.
  static std::unique_ptr<counted_input_source> open(const XMLCh* id,
                                                    expansion_budget& budget) {
    std::unique_ptr<xercesc::InputSource> source;
    try {
      xercesc::XMLURL url;
      if (xercesc::XMLURL::parse(id, url) && !url.isRelative())
        source = std::make_unique<xercesc::URLInputSource>(url);
      else
        source = std::make_unique<xercesc::LocalFileInputSource>(id);
    } catch (const xercesc::XMLException&) {
      return nullptr;
    }
    return std::make_unique<counted_input_source>(std::move(source), budget);
  }

  xercesc::BinInputStream* makeStream() const override {
    std::unique_ptr<xercesc::BinInputStream> s(source_.makeStream());
    if (s == nullptr)
      return nullptr;
    return new counted_stream(std::move(s), budget_);
  }

private:
  class counted_stream : public xercesc::BinInputStream {
  public:
    counted_stream(std::unique_ptr<xercesc::BinInputStream> stream,
                   expansion_budget& budget)
        : stream_(std::move(stream)), budget_(budget) {}

    XMLFilePos curPos() const override { return stream_->curPos(); }

    XMLSize_t readBytes(XMLByte* const to_fill,
                        const XMLSize_t max_to_read) override {
      XMLSize_t n = stream_->readBytes(to_fill, max_to_read);
      budget_.input(n);
      return n;
    }

    const XMLCh* getContentType() const override {
      return stream_->getContentType();
    }

    const XMLCh* getEncoding() const override { return stream_->getEncoding(); }

  private:
    std::unique_ptr<xercesc::BinInputStream> stream_;
    expansion_budget& budget_;
  };

  const xercesc::InputSource& source_;
  std::unique_ptr<xercesc::InputSource> owned_;
  expansion_budget& budget_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_COUNTED_INPUT_SOURCE_HXX
