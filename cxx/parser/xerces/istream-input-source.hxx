#ifndef ZEMRO_CXX_PARSER_XERCES_ISTREAM_INPUT_SOURCE_HXX
#define ZEMRO_CXX_PARSER_XERCES_ISTREAM_INPUT_SOURCE_HXX

#include <istream>
#include <string>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include <cxx/parser/error.hxx>
#include <cxx/parser/parsing.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// A document read from a standard stream that outlives the source; id, the
// source's system id, names it in diagnostics. A stream that fails to read
// (badbit) ends the parse with a diagnostic naming id.
template <typename C>
class istream_input_source : public xercesc::InputSource {
public:
  istream_input_source(std::istream& in, const XMLCh* id,
                       const std::basic_string<C>& name)
      : xercesc::InputSource(id), in_(in), name_(name) {}

  xercesc::BinInputStream* makeStream() const override {
    return new stream(in_, name_);
  }

private:
  class stream : public xercesc::BinInputStream {
  public:
    stream(std::istream& in, const std::basic_string<C>& name)
        : in_(in), name_(name) {}

    XMLFilePos curPos() const override { return position_; }

    XMLSize_t readBytes(XMLByte* const to_fill,
                        const XMLSize_t max_to_read) override {
      in_.read(reinterpret_cast<char*>(to_fill),
               static_cast<std::streamsize>(max_to_read));
      if (in_.bad()) {
        const std::string text = "unable to read the stream";
        errors<C> es;
        es.push_back(zemro::cxx::parser::error<C>(
            name_, 0, 0, std::basic_string<C>(text.begin(), text.end())));
        throw parsing<C>(es);
      }
      auto n = static_cast<XMLSize_t>(in_.gcount());
      position_ += n;
      return n;
    }

    const XMLCh* getContentType() const override { return nullptr; }

  private:
    std::istream& in_;
    const std::basic_string<C>& name_;
    XMLFilePos position_ = 0;
  };

  std::istream& in_;
  std::basic_string<C> name_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_ISTREAM_INPUT_SOURCE_HXX
