// The hello job written by hand on the Xerces-C SAX2 API: for every name
// element of a hello document, "greeting, name!" on standard error. It makes
// the conversions the runtime makes (namespace and local name of every start
// and end tag, namespace, local name and value of every attribute, every
// chunk of text, each with XMLString::transcode and released with
// XMLString::release) and writes each line in one write, flushed. Its own
// buffers are reused from element to element, as a careful hand-written
// handler would do. It parses with the runtime's own reader set-up
// (hello/sax-program.hxx).

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLString.hpp>

#include "sax-program.hxx"

namespace {

using xercesc::XMLString;

// A narrow string the library allocated, released at scope end.
class narrow {
public:
  explicit narrow(const XMLCh* s)
      : p_(s != nullptr ? XMLString::transcode(s) : nullptr) {}
  ~narrow() { XMLString::release(&p_); }

  narrow(const narrow&) = delete;
  narrow& operator=(const narrow&) = delete;

  const char* c_str() const { return p_ != nullptr ? p_ : ""; }
  bool empty() const { return p_ == nullptr || *p_ == '\0'; }
  bool operator==(const char* s) const { return std::strcmp(c_str(), s) == 0; }

private:
  char* p_;
};

class hello_handler : public xercesc::DefaultHandler {
public:
  void startElement(const XMLCh* const uri, const XMLCh* const name,
                    const XMLCh* const,
                    const xercesc::Attributes& attributes) override {
    {
      narrow ns(uri);
      narrow n(name);

      std::size_t d = depth_++;
      if (d == 0) {
        if (!(n == "hello" && ns.empty()))
          throw std::runtime_error(std::string("expected element 'hello'"));
      } else if (d == 1) {
        child_ = none;
        if (ns.empty()) {
          if (n == "greeting")
            child_ = greeting;
          else if (n == "name")
            child_ = name_child;
        }
        text_.clear();
      }
    }

    // Attributes are converted and ignored, as hello does.
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      narrow ns(attributes.getURI(i));
      narrow n(attributes.getLocalName(i));
      narrow v(attributes.getValue(i));
    }
  }

  void endElement(const XMLCh* const uri, const XMLCh* const name,
                  const XMLCh* const) override {
    narrow ns(uri);
    narrow n(name);

    if (--depth_ != 1 || child_ == none)
      return;

    if (child_ == greeting)
      greeting_ = text_;
    else {
      line_.clear();
      line_ += greeting_;
      line_ += ", ";
      line_ += text_;
      line_ += "!\n";
      std::cerr.write(line_.data(), static_cast<std::streamsize>(line_.size()));
      std::cerr.flush();
    }
    child_ = none;
  }

  void characters(const XMLCh* const text, const XMLSize_t count) override {
    if (count == 0)
      return;

    // The chunk is not zero-terminated at count; cut it in a reused buffer.
    cut_.assign(text, text + count);
    cut_.push_back(0);
    narrow t(cut_.data());

    if (depth_ >= 2 && child_ != none)
      text_ += t.c_str();
  }

private:
  enum child { none, greeting, name_child };

  std::size_t depth_ = 0;
  child child_ = none;
  std::vector<XMLCh> cut_;
  std::string text_;
  std::string greeting_;
  std::string line_;
};

} // namespace

int main(int argc, char* argv[]) {
  return sax_program::run<hello_handler>(argc, argv);
}
