#ifndef ZEMRO_CXX_PARSER_XERCES_BUDGET_MEMORY_MANAGER_HXX
#define ZEMRO_CXX_PARSER_XERCES_BUDGET_MEMORY_MANAGER_HXX

#include <cstddef>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/internal/XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cxx/parser/xerces/expansion-budget.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// The memory manager of one parse's reader, and so of everything the reader
// makes: the scanner, the readers of every entity and schema, the schemas'
// own parsers. It takes the memory from the library's default manager and
// charges the expansion budget: one expansion for every entity reader, the
// bytes of every other block. Past the budget it fails the allocation the
// way the library expects a memory manager to fail; the parse then reports
// the budget's diagnostic.
class budget_memory_manager : public xercesc::MemoryManager {
public:
  explicit budget_memory_manager(expansion_budget& budget)
      : budget_(budget),
        // The library creates a reader for every entity it expands, each
        // one a block of this size: the object behind the header the
        // library puts in front of every object it allocates.
        reader_block_(
            sizeof(xercesc::XMLReader) +
            xercesc::XMLPlatformUtils::alignPointerForNewBlockAllocation(
                sizeof(xercesc::MemoryManager*))) {}

  budget_memory_manager(const budget_memory_manager&) = delete;
  budget_memory_manager& operator=(const budget_memory_manager&) = delete;

  xercesc::MemoryManager* getExceptionMemoryManager() override {
    return xercesc::XMLPlatformUtils::fgMemoryManager;
  }

  void* allocate(XMLSize_t size) override {
    // Only the first failure is thrown: the library's clean-up after it
    // allocates too.
    if (!budget_.exceeded()) {
      bool within =
          size == reader_block_ ? budget_.expansion() : budget_.memory(size);
      if (!within)
        throw xercesc::OutOfMemoryException();
    }
    return xercesc::XMLPlatformUtils::fgMemoryManager->allocate(size);
  }

  void deallocate(void* p) override {
    xercesc::XMLPlatformUtils::fgMemoryManager->deallocate(p);
  }

private:
  expansion_budget& budget_;
  const std::size_t reader_block_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_BUDGET_MEMORY_MANAGER_HXX
