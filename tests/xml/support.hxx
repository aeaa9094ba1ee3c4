#ifndef ZEMRO_TESTS_XML_SUPPORT_HXX
#define ZEMRO_TESTS_XML_SUPPORT_HXX

// Shared pieces of the XML glue tests: a memory manager that counts the
// library's live blocks, a fixture that runs the platform on it and
// UTF-16 input in blocks of exact size.

#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace xml_tests {

// Every block the library allocates through its memory manager (including
// the strings XMLString::transcode returns) is counted until it is freed.
class counting_memory_manager : public xercesc::MemoryManager {
public:
  xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }

  void* allocate(XMLSize_t size) override {
    void* p = ::operator new(size);
    ++live_;
    return p;
  }

  void deallocate(void* p) override {
    if (p == nullptr)
      return;
    --live_;
    ::operator delete(p);
  }

  long live() const { return live_; }

private:
  long live_ = 0;
};

// Runs the platform, for the whole suite, on a counting memory manager, so a
// test can tell whether the code under test freed what it made the library
// allocate.
class with_platform : public testing::Test {
public:
  static void SetUpTestSuite() {
    xercesc::XMLPlatformUtils::Initialize(
        xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, &memory());
  }

  static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }

  static counting_memory_manager& memory() {
    static counting_memory_manager m;
    return m;
  }

  static long live() { return memory().live(); }
};

// The units in a heap block of their exact size, followed by a terminating
// zero only when terminated, so that a read past them is caught by the
// memory checker.
inline std::unique_ptr<XMLCh[]> exact_block(const std::u16string& units,
                                            bool terminated) {
  std::size_t n = units.size() + (terminated ? 1 : 0);
  std::unique_ptr<XMLCh[]> block(new XMLCh[n == 0 ? 1 : n]);
  std::char_traits<XMLCh>::copy(block.get(), units.data(), units.size());
  if (terminated)
    block[units.size()] = 0;
  return block;
}

} // namespace xml_tests

#endif // ZEMRO_TESTS_XML_SUPPORT_HXX
