// Many documents parsed by hand on the Xerces-C SAX2 API against schemas
// loaded once: what a careful program does per document, the yardstick
// for a print driver given the same documents. The schemas of --schema
// are loaded into a grammar pool, which is then locked; one SAX2 reader
// over that pool, with the cached grammars used in every parse, parses
// the documents in turn, validating. Its handler does about what the
// print driver does with the text: an element's local name on a line of
// its own, indented two spaces a level, its attributes as "@name: value"
// one level deeper, an element without children or attributes as
// "name: text", other text as "#text: text" unless it is all white space,
// every value on one line with the backslash and control bytes escaped,
// each document's output flushed at its end. A document that fails is
// reported on standard error ("document: diagnostic") and the next one
// follows; exit status 1 when any failed, 2 for a bad command line.
//
// Usage: bench_pooled_baseline [--schema URI=FILE]...
//          [--location-map URI=FILE]... document...
//   --schema URI=FILE       load FILE, the schema of namespace URI (the
//                           URI only names it here: the grammar's own
//                           target namespace is what the pool keys)
//   --location-map URI=FILE read the schema document at URI from FILE

#include <cstddef>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

namespace {

using xercesc::XMLString;

// The platform, initialised for the program's run.
struct platform {
  platform() { xercesc::XMLPlatformUtils::Initialize(); }
  ~platform() { xercesc::XMLPlatformUtils::Terminate(); }
  platform(const platform&) = delete;
  platform& operator=(const platform&) = delete;
};

// UTF-16 to UTF-8 through one transcoder made once.
class utf8 {
public:
  utf8() {
    xercesc::XMLTransService::Codes code;
    const XMLSize_t block = 16384;
    transcoder_.reset(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            "UTF-8", code, block));
  }

  void append(std::string& to, const XMLCh* s, XMLSize_t n) const {
    if (n == 0)
      return;
    xercesc::TranscodeToStr t(s, n, transcoder_.get());
    to.append(reinterpret_cast<const char*>(t.str()), t.length());
  }

  void append(std::string& to, const XMLCh* s) const {
    append(to, s, XMLString::stringLen(s));
  }

  std::string operator()(const XMLCh* s) const {
    std::string r;
    append(r, s);
    return r;
  }

private:
  std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

// The value on one line, as the print driver writes it.
void escaped(std::string& to, const std::string& s) {
  const char digits[] = "0123456789abcdef";
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    if (c == '\\')
      to += "\\\\";
    else if (c == '\n')
      to += "\\n";
    else if (c == '\t')
      to += "\\t";
    else if (c == '\r')
      to += "\\r";
    else if (u < 0x20)
      to += {'\\', 'x', digits[u >> 4], digits[u & 15U]};
    else
      to += c;
  }
}

class print_handler : public xercesc::DefaultHandler {
public:
  explicit print_handler(const utf8& convert) : convert_(convert) {}

  // A new document: nothing open, nothing gathered.
  void start_document() {
    depth_ = 0;
    pending_ = false;
    text_.clear();
    out_.clear();
  }

  // What the document printed, written and flushed.
  bool finish_document() {
    std::cout.write(out_.data(), static_cast<std::streamsize>(out_.size()));
    std::cout.flush();
    out_.clear();
    return static_cast<bool>(std::cout);
  }

  void startElement(const XMLCh* const, const XMLCh* const name,
                    const XMLCh* const,
                    const xercesc::Attributes& attributes) override {
    if (pending_)
      open_pending();
    flush_text();
    pending_ = true;
    name_.clear();
    convert_.append(name_, name);
    attributes_.clear();
    // Namespace declarations are no attributes of the document's types.
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      if (XMLString::equals(attributes.getURI(i),
                            xercesc::XMLUni::fgXMLNSURIName))
        continue;
      attributes_.emplace_back(convert_(attributes.getLocalName(i)),
                               convert_(attributes.getValue(i)));
    }
    ++depth_;
  }

  void endElement(const XMLCh* const, const XMLCh* const,
                  const XMLCh* const) override {
    if (pending_ && attributes_.empty()) {
      // A leaf without attributes, as a child of simple type prints.
      pending_ = false;
      indent(depth_ - 1);
      out_ += name_;
      out_ += ": ";
      escaped(out_, trimmed());
      out_ += '\n';
      text_.clear();
    } else {
      if (pending_)
        open_pending();
      flush_text();
    }
    --depth_;
  }

  void characters(const XMLCh* const s, const XMLSize_t n) override {
    convert_.append(text_, s, n);
  }

private:
  // The element that has started: its name and attributes.
  void open_pending() {
    pending_ = false;
    indent(depth_ - 1);
    out_ += name_;
    out_ += '\n';
    for (const auto& a : attributes_) {
      indent(depth_);
      out_ += '@';
      out_ += a.first;
      out_ += ": ";
      escaped(out_, a.second);
      out_ += '\n';
    }
  }

  void flush_text() {
    if (text_.find_first_not_of(" \t\r\n") != std::string::npos) {
      indent(depth_);
      out_ += "#text: ";
      escaped(out_, text_);
      out_ += '\n';
    }
    text_.clear();
  }

  // A value's text without the white space around it, as the value
  // parsers of most simple types take it.
  std::string trimmed() const {
    std::size_t b = text_.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
      return std::string();
    std::size_t e = text_.find_last_not_of(" \t\r\n");
    return text_.substr(b, e - b + 1);
  }

  void indent(std::size_t depth) { out_.append(2 * depth, ' '); }

  const utf8& convert_;
  std::size_t depth_ = 0;
  bool pending_ = false;
  std::string name_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::string text_;
  std::string out_;
};

// The first error ends the parse, as the runtime's validating parses do.
class stop_at_error : public xercesc::ErrorHandler {
public:
  void warning(const xercesc::SAXParseException&) override {}
  void error(const xercesc::SAXParseException& e) override { throw e; }
  void fatalError(const xercesc::SAXParseException& e) override { throw e; }
  void resetErrors() override {}
};

// The schema documents of --location-map, read from their files.
class location_map : public xercesc::EntityResolver {
public:
  explicit location_map(const utf8& convert) : convert_(convert) {}

  void add(const std::string& uri, const std::string& file) {
    files_[uri] = file;
  }

  xercesc::InputSource* resolveEntity(const XMLCh* const,
                                      const XMLCh* const system_id) override {
    if (system_id == nullptr)
      return nullptr;
    auto f = files_.find(convert_(system_id));
    if (f == files_.end())
      return nullptr;
    XMLCh* path = XMLString::transcode(f->second.c_str());
    auto* source = new xercesc::LocalFileInputSource(path);
    XMLString::release(&path);
    return source;
  }

private:
  const utf8& convert_;
  std::map<std::string, std::string> files_;
};

std::string diagnostic(const utf8& convert,
                       const xercesc::SAXParseException& e) {
  std::string r;
  if (e.getSystemId() != nullptr)
    convert.append(r, e.getSystemId());
  r += ':' + std::to_string(e.getLineNumber()) + ':' +
       std::to_string(e.getColumnNumber()) + " error: ";
  convert.append(r, e.getMessage());
  return r;
}

int run(int argc, char* argv[]) {
  utf8 convert;
  location_map locations(convert);
  std::vector<std::string> schemas;
  int i = 1;
  for (; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option != "--schema" && option != "--location-map")
      break;
    std::string m = argv[i + 1];
    std::size_t eq = m.find('=');
    if (eq == std::string::npos) {
      i = argc;
      break;
    }
    if (option == "--schema")
      schemas.push_back(m.substr(eq + 1));
    else
      locations.add(m.substr(0, eq), m.substr(eq + 1));
  }
  if (i >= argc) {
    std::cerr << "usage: " << argv[0]
              << " [--schema URI=FILE]... [--location-map URI=FILE]... "
                 "document...\n";
    return 2;
  }

  xercesc::MemoryManager* memory = xercesc::XMLPlatformUtils::fgMemoryManager;
  xercesc::XMLGrammarPoolImpl pool(memory);
  std::unique_ptr<xercesc::SAX2XMLReader> reader(
      xercesc::XMLReaderFactory::createXMLReader(memory, &pool));
  using xercesc::XMLUni;
  reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setFeature(XMLUni::fgSAX2CoreValidation, true);
  reader->setFeature(XMLUni::fgXercesDynamic, false);
  reader->setFeature(XMLUni::fgXercesSchema, true);
  reader->setFeature(XMLUni::fgXercesSchemaFullChecking, false);
  reader->setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
  reader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
  reader->setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);

  stop_at_error errors;
  print_handler handler(convert);
  reader->setErrorHandler(&errors);
  reader->setEntityResolver(&locations);
  reader->setContentHandler(&handler);

  for (const std::string& s : schemas) {
    try {
      XMLCh* path = XMLString::transcode(s.c_str());
      xercesc::Grammar* g =
          reader->loadGrammar(path, xercesc::Grammar::SchemaGrammarType, true);
      XMLString::release(&path);
      if (g == nullptr) {
        std::cerr << s << ": cannot load the schema\n";
        return 1;
      }
    } catch (const xercesc::SAXParseException& e) {
      std::cerr << diagnostic(convert, e) << '\n';
      return 1;
    }
  }
  pool.lockPool();

  bool failed = false;
  for (; i < argc; ++i) {
    handler.start_document();
    std::string failure;
    try {
      reader->parse(argv[i]);
    } catch (const xercesc::SAXParseException& e) {
      failure = diagnostic(convert, e);
    } catch (const xercesc::XMLException& e) {
      failure = convert(e.getMessage());
    } catch (const xercesc::OutOfMemoryException&) {
      failure = "out of memory";
    }
    if (!handler.finish_document()) {
      std::cerr << "io failure\n";
      return 1;
    }
    if (!failure.empty()) {
      failed = true;
      std::cerr << argv[i] << ": " << failure << '\n';
    }
  }
  return failed ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[]) {
  platform p;
  return run(argc, argv);
}
