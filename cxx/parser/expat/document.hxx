#ifndef ZEMRO_CXX_PARSER_EXPAT_DOCUMENT_HXX
#define ZEMRO_CXX_PARSER_EXPAT_DOCUMENT_HXX

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <istream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include <cxx/parser/document-front.hxx>
#include <cxx/parser/document.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/expat/diagnostic.hxx>
#include <cxx/parser/expat/event-router.hxx>
#include <cxx/parser/expat/library.hxx>
#include <cxx/parser/expat/limits.hxx>
#include <cxx/parser/expat/properties.hxx>
#include <cxx/parser/expat/wiring-check.hxx>
#include <cxx/parser/expat/xml-parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/reset-on-failure.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// Holds the root element dispatcher and runs one parse at a time through a
// freshly created Expat parser: a whole document in one call, fed
// chunk_size bytes at a time so that memory stays the same whatever the
// document's size, or a document fed piece by piece from begin_() to
// end_(). The first error ends the parse; exceptions of the skeletons pass
// through; after any failure the same objects can parse again.
template <typename C>
class document_common {
public:
  // A document destroyed while being fed leaves its skeletons clean.
  ~document_common() {
    if (fed_ != nullptr) {
      fed_.reset();
      doc_.reset();
    }
  }

  document_common(const document_common&) = delete;
  document_common& operator=(const document_common&) = delete;

protected:
  document_common(parser_base<C>& root, const std::basic_string<C>& ns,
                  const std::basic_string<C>& name)
      : doc_(root, ns, name) {}

  // Parses what read(buffer, n) delivers, at most n bytes a call and 0 at
  // the end.
  template <typename Read>
  void parse_(const std::basic_string<C>& id, const properties<C>& p,
              Read&& read) {
    in_call busy(*this, "parse()");
    idle(busy);
    reset_on_failure<C> reset(doc_);
    run r(doc_, doc_, id, p);
    r.read(read);
    reset.release();
  }

  // Parses size bytes at data, in place. Events go to front when it is
  // given (it must pass them on to doc_), else straight to doc_.
  void parse_(const std::basic_string<C>& id, const properties<C>& p,
              const char* data, std::size_t size,
              event_consumer<C>* front = nullptr) {
    in_call busy(*this, "parse()");
    idle(busy);
    reset_on_failure<C> reset(doc_);
    run r(doc_, front != nullptr ? *front : doc_, id, p);
    r.parse(data, size, true);
    reset.release();
  }

  // Begins a document to be fed, with its own Expat parser until it ends
  // or fails; events go as with parse_().
  void begin_(const std::basic_string<C>& id, const properties<C>& p,
              event_consumer<C>* front = nullptr) {
    in_call busy(*this, "begin()");
    idle(busy);
    fed_.reset(new run(doc_, front != nullptr ? *front : doc_, id, p));
  }

  // The next size bytes of the document begun: whatever events they
  // complete reach the skeletons now. A split anywhere, even within a tag
  // or a character, gives the events of the whole.
  void feed_(const char* data, std::size_t size) {
    in_call busy(*this, "feed()");
    begun(busy);
    end_on_failure end(*this);
    fed_->parse(data, size, false);
    end.release();
  }

  // Ends the document begun, with the checks of a document's end.
  void end_() {
    in_call busy(*this, "end()");
    begun(busy);
    end_on_failure end(*this);
    fed_->parse(nullptr, 0, true);
    end.release();
    fed_.reset();
  }

  zemro::cxx::parser::document<C> doc_;

private:
  // One parse: the Expat parser, the wiring check and the event router for
  // the length of a document.
  class run {
  public:
    run(zemro::cxx::parser::document<C>& doc, event_consumer<C>& consumer,
        const std::basic_string<C>& id, const properties<C>& p)
        : id_(id), parser_(p),
          wiring_(doc, p.check_wiring(), parser_.get(), id_),
          router_(parser_.get(), consumer, id_, p.max_depth()) {}

    run(const run&) = delete;
    run& operator=(const run&) = delete;

    // Parses size bytes at data, in place, chunk_size at a time; with last
    // they end the document.
    void parse(const char* data, std::size_t size, bool last) {
      typename zemro::cxx::parser::wiring_check<C>::call current(wiring_);
      XML_Parser x = parser_.get();
      for (bool done = false; !done;) {
        std::size_t n = size < chunk_size ? size : chunk_size;
        done = n == size;
        if (XML_Parse(x, data, static_cast<int>(n),
                      last && done ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
          fail();
        data += n;
        size -= n;
      }
    }

    // Parses the whole document that read(buffer, n) delivers.
    template <typename Read>
    void read(Read& read) {
      typename zemro::cxx::parser::wiring_check<C>::call current(wiring_);
      XML_Parser x = parser_.get();
      for (bool last = false; !last;) {
        void* buffer = XML_GetBuffer(x, static_cast<int>(chunk_size));
        if (buffer == nullptr)
          throw std::bad_alloc();
        std::size_t n = read(static_cast<char*>(buffer), chunk_size);
        last = n == 0;
        if (XML_ParseBuffer(x, static_cast<int>(n),
                            last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
          fail();
      }
    }

  private:
    // What a handler threw first, else Expat's own diagnostic.
    [[noreturn]] void fail() const {
      router_.rethrow_failure();
      XML_Error code = XML_GetErrorCode(parser_.get());
      if (code == XML_ERROR_NO_MEMORY)
        throw std::bad_alloc();
      throw diagnostic<C>(parser_.get(), id_, XML_ErrorString(code));
    }

    std::basic_string<C> id_;
    xml_parser parser_;
    wiring_check<C> wiring_;
    event_router<C> router_;
  };

  // Marks a call of this document running for its length, so that one
  // called from a handler of its own parse is refused.
  class in_call {
  public:
    in_call(document_common& d, const char* name) : d_(d), name_(name) {
      if (d_.in_call_)
        misuse("called from within the document's own parse");
      d_.in_call_ = true;
    }
    ~in_call() { d_.in_call_ = false; }
    in_call(const in_call&) = delete;
    in_call& operator=(const in_call&) = delete;

    [[noreturn]] void misuse(const char* what) const {
      throw std::logic_error(std::string("expat::document::") + name_ + ": " +
                             what);
    }

  private:
    document_common& d_;
    const char* name_;
  };

  void idle(const in_call& c) const {
    if (fed_ != nullptr)
      c.misuse("a document is being fed; end() it first");
  }

  void begun(const in_call& c) const {
    if (fed_ == nullptr)
      c.misuse("no document begun; begin() one first");
  }

  // Unless released, ends the document being fed: its Expat parser goes,
  // then the skeletons are put back to a clean start.
  class end_on_failure {
  public:
    explicit end_on_failure(document_common& d) : d_(d) {}
    ~end_on_failure() {
      if (!released_) {
        d_.fed_.reset();
        d_.doc_.reset();
      }
    }
    end_on_failure(const end_on_failure&) = delete;
    end_on_failure& operator=(const end_on_failure&) = delete;

    void release() { released_ = true; }

  private:
    document_common& d_;
    bool released_ = false;
  };

  std::unique_ptr<run> fed_;
  bool in_call_ = false;
};

// The Expat-bound document: binds a root parser, whose post() yields a T, to
// an Expat parser. It never validates; for T void it yields nothing.
template <typename T, typename C>
class document : public document_front<T, C, document_common<C>> {
public:
  using document_front<T, C, document_common<C>>::document_front;

  // Parses the file named file, which is also the id of its diagnostics.
  // Returns only after a parse without errors, with the root's post() (see
  // root_value() for a nil root).
  T parse(const C* file, const properties<C>& p = properties<C>()) {
    {
      std::basic_string<C> id(file);
      std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file, "rb"),
                                                        &std::fclose);
      if (f == nullptr)
        throw diagnostic<C>(std::basic_string<C>(), 0, 0,
                            "unable to open '" + id +
                                "': " + std::strerror(errno));
      this->parse_(id, p, [&](char* buffer, std::size_t n) {
        std::size_t got = std::fread(buffer, 1, n, f.get());
        if (got == 0 && std::ferror(f.get()) != 0)
          throw diagnostic<C>(std::basic_string<C>(), 0, 0,
                              "unable to read '" + id +
                                  "': " + std::strerror(errno));
        return got;
      });
    }
    return this->root_value_();
  }

  // Parses what the stream holds; id names it in diagnostics.
  T parse(std::istream& in, const std::basic_string<C>& id = {},
          const properties<C>& p = properties<C>()) {
    this->parse_(id, p, [&](char* buffer, std::size_t n) {
      in.read(buffer, static_cast<std::streamsize>(n));
      if (in.bad())
        throw diagnostic<C>(id, 0, 0, "unable to read the stream");
      return static_cast<std::size_t>(in.gcount());
    });
    return this->root_value_();
  }

  // Parses the size bytes at data; id names them in diagnostics.
  T parse(const void* data, std::size_t size,
          const std::basic_string<C>& id = {},
          const properties<C>& p = properties<C>()) {
    this->parse_(id, p, static_cast<const char*>(data), size);
    return this->root_value_();
  }

  // A document fed piece by piece as it arrives (from a socket, say):
  // begin(), any number of feed(), then end(), which returns what parse()
  // returns for the whole. The skeletons receive the events of the whole,
  // as each piece completes them. A failure in any of the three throws as
  // parse() does and ends the document: the skeletons are reset and the
  // next begin() starts anew. Calling feed() or end() with no document
  // begun, or begin() or parse() while one is being fed, throws
  // std::logic_error and changes nothing.
  void begin(const std::basic_string<C>& id = {},
             const properties<C>& p = properties<C>()) {
    this->begin_(id, p);
  }

  void feed(const void* data, std::size_t size) {
    this->feed_(static_cast<const char*>(data), size);
  }

  T end() {
    this->end_();
    return this->root_value_();
  }
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_DOCUMENT_HXX
