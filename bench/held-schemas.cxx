// The cost of one small validated document, three ways: a parse that loads
// its schemas itself (what every parse did before schema holders), parses
// through a schema_holder and a reader kept from one to the next, and the
// same job written by hand on Xerces-C, caching its grammars in a locked
// pool and reusing its reader. Prints the least microseconds per document
// of five rounds and the ratio of the second to the third. With -t THREADS,
// also THREADS threads sharing the one holder, each with its own document,
// reader and root parser and COUNT documents to parse, against one thread
// doing the same alone: documents a second, and the ratio.
//
//   bench_held_schemas DOCUMENT SCHEMA [URL=FILE]... [-n COUNT] [-t THREADS]
//
// SCHEMA is the schema of the document's root namespace; each URL=FILE reads
// an import at URL from FILE instead, for all three. For SAML metadata
// (Debian's opensaml-schemas and xmltooling-schemas), SCHEMA is
// /usr/share/xml/opensaml/saml-schema-metadata-2.0.xsd and the imports of
// xmldsig-core-schema.xsd, xenc-schema.xsd and xml.xsd map to their copies
// in /usr/share/xml/xmltooling/.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader.hxx>
#include <cxx/parser/xerces/schema-holder.hxx>
#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/string.hxx>
#include <cxx/xml/transcode.hxx>

namespace {

namespace xerces = zemro::cxx::parser::xerces;
using ro = zemro::cxx::parser::ro_string<char>;
using clock_type = std::chrono::steady_clock;

// Takes every event and does nothing with it, as the handler below.
class null_root : public zemro::cxx::parser::parser<void, char> {
public:
  void _start_element(const ro&, const ro&) override {}
  void _end_element(const ro&, const ro&) override {}
  void _attribute(const ro&, const ro&, const ro&) override {}
  void _characters(const ro&) override {}
};

// The hand-written program's handler: counts elements, stops at an error.
class counting_handler : public xercesc::DefaultHandler {
public:
  void startElement(const XMLCh*, const XMLCh*, const XMLCh*,
                    const xercesc::Attributes& a) override {
    elements_ += 1 + a.getLength();
  }
  void error(const xercesc::SAXParseException& e) override { fail(e); }
  void fatalError(const xercesc::SAXParseException& e) override { fail(e); }

  std::size_t elements_ = 0;

private:
  [[noreturn]] static void fail(const xercesc::SAXParseException& e) {
    std::cerr << "baseline: "
              << zemro::cxx::xml::transcode<char>(e.getMessage()) << "\n";
    std::exit(1);
  }
};

// The hand-written program's resolver: the imports from their local files.
class map_resolver : public xercesc::XMLEntityResolver {
public:
  explicit map_resolver(const std::map<std::string, std::string>& m) : m_(m) {}

  xercesc::InputSource*
  resolveEntity(xercesc::XMLResourceIdentifier* ri) override {
    if (ri->getSystemId() == nullptr)
      return nullptr;
    auto f = m_.find(zemro::cxx::xml::transcode<char>(ri->getSystemId()));
    if (f == m_.end())
      return nullptr;
    zemro::cxx::xml::string file(f->second);
    return new xercesc::LocalFileInputSource(file.c_str());
  }

private:
  const std::map<std::string, std::string>& m_;
};

// The namespace and name of the root element of text, without validation.
void root_of(const std::string& text, std::string& ns, std::string& name) {
  class first_element : public xercesc::DefaultHandler {
  public:
    void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh*,
                      const xercesc::Attributes&) override {
      if (!seen_) {
        ns_ = zemro::cxx::xml::transcode<char>(uri);
        name_ = zemro::cxx::xml::transcode<char>(local);
        seen_ = true;
      }
    }
    bool seen_ = false;
    std::string ns_;
    std::string name_;
  } first;
  std::unique_ptr<xercesc::SAX2XMLReader> sax(
      xercesc::XMLReaderFactory::createXMLReader());
  sax->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  sax->setContentHandler(&first);
  xercesc::MemBufInputSource source(
      reinterpret_cast<const XMLByte*>(text.data()), text.size(), "document",
      false);
  sax->parse(source);
  ns = first.ns_;
  name = first.name_;
}

double micros_per(clock_type::duration d, int n) {
  return std::chrono::duration<double, std::micro>(d).count() / n;
}

// The hand-written program: its grammars loaded and locked, its reader made
// once.
class baseline {
public:
  baseline(const std::string& schema,
           const std::map<std::string, std::string>& map)
      : pool_(xercesc::XMLPlatformUtils::fgMemoryManager),
        sax_(xercesc::XMLReaderFactory::createXMLReader(
            xercesc::XMLPlatformUtils::fgMemoryManager, &pool_)),
        resolver_(map) {
    using xercesc::XMLUni;
    sax_->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    sax_->setFeature(XMLUni::fgSAX2CoreValidation, true);
    sax_->setFeature(XMLUni::fgXercesSchema, true);
    sax_->setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
    sax_->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    sax_->setErrorHandler(&handler_);
    sax_->setContentHandler(&handler_);
    dynamic_cast<xercesc::SAX2XMLReaderImpl&>(*sax_).setXMLEntityResolver(
        &resolver_);
    zemro::cxx::xml::string location(schema);
    if (sax_->loadGrammar(location.c_str(), xercesc::Grammar::SchemaGrammarType,
                          true) == nullptr) {
      std::cerr << "baseline: cannot load " << schema << "\n";
      std::exit(1);
    }
    pool_.lockPool();
  }

  void parse(const std::string& text) {
    xercesc::MemBufInputSource source(
        reinterpret_cast<const XMLByte*>(text.data()), text.size(), "document",
        false);
    sax_->parse(source);
  }

private:
  xercesc::XMLGrammarPoolImpl pool_;
  std::unique_ptr<xercesc::SAX2XMLReader> sax_;
  counting_handler handler_;
  map_resolver resolver_;
};

// The least time per call of run, over rounds of n calls each.
template <typename F>
double best_of(int rounds, int n, F run) {
  double best = 0;
  for (int r = 0; r < rounds; ++r) {
    auto start = clock_type::now();
    for (int i = 0; i < n; ++i)
      run();
    double t = micros_per(clock_type::now() - start, n);
    if (r == 0 || t < best)
      best = t;
  }
  return best;
}

// Documents a second of count threads that share holder, each parsing n
// documents with its own document, reader and root parser.
double shared_holder(const xerces::schema_holder<char>& holder,
                     const std::string& text, const std::string& path,
                     const std::string& ns, const std::string& name, int count,
                     int n) {
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(count));
  std::atomic<bool> failed{false};
  auto start = clock_type::now();
  for (int t = 0; t < count; ++t)
    workers.emplace_back([&] {
      try {
        null_root root;
        xerces::document<void, char> doc(root, ns, name);
        xerces::reader<char> r(holder);
        for (int i = 0; i < n; ++i)
          doc.parse(text.data(), text.size(), path, r);
      } catch (...) {
        failed = true;
      }
    });
  for (std::thread& w : workers)
    w.join();
  double seconds =
      std::chrono::duration<double>(clock_type::now() - start).count();
  if (failed) {
    std::cerr << "a thread's parse failed\n";
    std::exit(1);
  }
  return count * n / seconds;
}

int run(int argc, char* argv[]) {
  if (argc < 3) {
    std::cerr << "usage: bench_held_schemas DOCUMENT SCHEMA [URL=FILE]... "
                 "[-n COUNT]\n";
    return 2;
  }
  const std::string path = argv[1];
  const std::string schema = argv[2];
  int n = 500;
  int threads = 0;
  std::map<std::string, std::string> map;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-n" && i + 1 < argc) {
      n = std::atoi(argv[++i]);
    } else if (a == "-t" && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
    } else if (a.find('=') != std::string::npos) {
      map[a.substr(0, a.find('='))] = a.substr(a.find('=') + 1);
    }
  }
  if (n < 10)
    n = 10;

  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string text = s.str();

  zemro::cxx::xml::auto_initializer platform(true, true);
  xerces::properties<char> p;
  for (const auto& m : map)
    p.map_schema_location(m.first, m.second);

  // The dispatcher expects the document's own root element.
  null_root root;
  std::string ns;
  std::string name;
  root_of(text, ns, name);
  xerces::document<void, char> doc(root, ns, name);

  xerces::properties<char> located = p;
  located.schema_location(ns, schema);
  const int rounds = 5;
  double loading = best_of(rounds, n / 10 > 0 ? n / 10 : 1, [&] {
    doc.parse(text.data(), text.size(), path, xerces::flags::dont_initialize,
              located);
  });

  auto start = clock_type::now();
  xerces::schema_holder<char> holder({schema}, p);
  double load = micros_per(clock_type::now() - start, 1);
  xerces::reader<char> r(holder);
  baseline hand_written(schema, map);

  double held = 0;
  double per_call = 0;
  double hand = 0;
  // Interleaved, so that a busy moment of the machine spoils all three.
  for (int round = 0; round < rounds; ++round) {
    double t =
        best_of(1, n, [&] { doc.parse(text.data(), text.size(), path, r); });
    held = round == 0 || t < held ? t : held;
    t = best_of(1, n,
                [&] { doc.parse(text.data(), text.size(), path, holder); });
    per_call = round == 0 || t < per_call ? t : per_call;
    t = best_of(1, n, [&] { hand_written.parse(text); });
    hand = round == 0 || t < hand ? t : hand;
  }

  std::cout << "schemas loaded by each parse: " << loading << " us\n"
            << "holder made once:             " << load << " us\n"
            << "holder and reader kept:       " << held << " us\n"
            << "holder, reader per call:      " << per_call << " us\n"
            << "hand-written Xerces-C:        " << hand << " us\n"
            << "kept / hand-written:          " << held / hand << "\n";
  if (threads > 0) {
    double alone = shared_holder(holder, text, path, ns, name, 1, n);
    double together = shared_holder(holder, text, path, ns, name, threads, n);
    std::cout << "1 thread:                     " << alone << " documents/s\n"
              << threads << " threads, one holder:       " << together
              << " documents/s\n"
              << "ratio:                        " << together / alone << "\n";
  }
  return 0;
}

} // namespace

int main(int argc, char* argv[]) {
  try {
    return run(argc, argv);
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr << e << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
  } catch (...) {
    std::cerr << "failed\n";
  }
  return 1;
}
