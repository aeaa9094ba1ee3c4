#ifndef ZEMRO_CXX_SERIALIZER_EXCEPTIONS_HXX
#define ZEMRO_CXX_SERIALIZER_EXCEPTIONS_HXX

#include <ostream>
#include <string>
#include <utility>

#include <cxx/exception.hxx>

namespace zemro {
namespace cxx {
namespace serializer {

// Root of every failure the serializer layer reports.
struct exception : virtual zemro::cxx::exception {
  ~exception() override = default;

  virtual void print(std::ostream& os) const = 0;
};

inline std::ostream& operator<<(std::ostream& os, const exception& e) {
  e.print(os);
  return os;
}

// The writer refused a call: what it was asked to write cannot be XML,
// the call came at the wrong place, or the output failed. path() names the
// open elements as written ("/hello/name", "/" outside the root); what()
// is the whole message, the path included. After one, the writer is
// failed and every later call throws reason::failed.
class writing_error : public exception {
public:
  enum class reason {
    invalid_character, // outside XML's Char production
    malformed_utf8,
    invalid_name,      // not an NCName (or a reserved one)
    invalid_namespace, // a namespace or prefix that cannot be declared
    outside_element,   // text or an attribute with no open element
    second_root,
    attribute_after_content,
    duplicate_attribute,
    no_open_element,
    end_mismatch,
    open_elements, // the document ended with elements open
    no_root,
    invalid_comment,
    invalid_processing_instruction,
    ended,           // a call after the document's end
    output_failed,   // the stream, buffer or callback failed
    invalid_content, // refused by the caller's own checks (refuse())
    failed           // a call after an earlier error
  };

  writing_error(reason r, const std::string& message, std::string path)
      : reason_(r), message_(message), path_(std::move(path)),
        what_(message + " at " + path_) {}

  ~writing_error() override = default;

  reason why() const { return reason_; }
  const std::string& message() const { return message_; }
  const std::string& path() const { return path_; }

  const char* what() const noexcept override { return what_.c_str(); }

  void print(std::ostream& os) const override { os << what_; }

private:
  reason reason_;
  std::string message_;
  std::string path_;
  std::string what_;
};

} // namespace serializer
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_SERIALIZER_EXCEPTIONS_HXX
