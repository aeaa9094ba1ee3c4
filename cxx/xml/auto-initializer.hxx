#ifndef ZEMRO_CXX_XML_AUTO_INITIALIZER_HXX
#define ZEMRO_CXX_XML_AUTO_INITIALIZER_HXX

#include <mutex>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/xml/local-code-page.hxx>

namespace zemro {
namespace cxx {
namespace xml {

// The library counts initialisations and terminates on the last
// termination, but neither call is safe against another at the same time.
// Every start and stop of the runtime's goes through this one lock, so
// threads that each parse with their own objects may do so at once.
inline std::mutex& platform_mutex() {
  static std::mutex m;
  return m;
}

// Starts the XML library's process-wide platform services, every argument
// at the library's default, and finds out whether its local code page is
// UTF-8.
inline void initialize() {
  std::lock_guard<std::mutex> lock(platform_mutex());
  xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale,
                                        nullptr, nullptr, nullptr);
  forget_local_code_page();
  local_code_page_is_utf8();
}

inline void terminate() {
  std::lock_guard<std::mutex> lock(platform_mutex());
  forget_local_code_page();
  xercesc::XMLPlatformUtils::Terminate();
}

// Scope guard for the platform: it terminates only what it initialised
// itself, also when the scope is left by an exception.
class auto_initializer {
public:
  auto_initializer(bool initialize, bool terminate)
      : terminate_(initialize && terminate) {
    if (initialize)
      xml::initialize();
  }

  ~auto_initializer() {
    if (terminate_)
      xml::terminate();
  }

  auto_initializer(const auto_initializer&) = delete;
  auto_initializer& operator=(const auto_initializer&) = delete;

private:
  bool terminate_;
};

} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_AUTO_INITIALIZER_HXX
