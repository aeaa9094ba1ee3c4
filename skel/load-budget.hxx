#ifndef SKEL_LOAD_BUDGET_HXX
#define SKEL_LOAD_BUDGET_HXX

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cxx/parser/xerces/budget-memory-manager.hxx>
#include <cxx/parser/xerces/expansion-budget.hxx>
#include <cxx/parser/xerces/limits.hxx>

namespace zemro {
namespace skel {

// What entity expansion may cost the schemas loaded into one grammar pool,
// with the runtime's limits and the runtime's budget, and the memory
// manager of both the pool and the loader's reader: the loader parses the
// documents named through the reader's manager and those they include,
// import or redefine through the pool's. While a load runs, it charges the
// budget as the runtime's parses do; outside one (the pool building its
// component model, the generator reading it) it only takes memory. It must
// outlive the pool, which frees memory it handed out.
class load_budget : public xercesc::MemoryManager {
public:
  load_budget()
      : budget_(cxx::parser::xerces::entity_expansion_limit,
                cxx::parser::xerces::entity_amplification_limit),
        charged_(budget_) {}

  load_budget(const load_budget&) = delete;
  load_budget& operator=(const load_budget&) = delete;

  cxx::parser::xerces::expansion_budget& budget() { return budget_; }

  // Charges the budget for as long as it lives.
  class load {
  public:
    explicit load(load_budget& b) : b_(b) { b_.charging_ = true; }
    ~load() { b_.charging_ = false; }
    load(const load&) = delete;
    load& operator=(const load&) = delete;

  private:
    load_budget& b_;
  };

  xercesc::MemoryManager* getExceptionMemoryManager() override {
    return xercesc::XMLPlatformUtils::fgMemoryManager;
  }

  void* allocate(XMLSize_t size) override {
    if (charging_)
      return charged_.allocate(size);
    return xercesc::XMLPlatformUtils::fgMemoryManager->allocate(size);
  }

  void deallocate(void* p) override {
    xercesc::XMLPlatformUtils::fgMemoryManager->deallocate(p);
  }

private:
  cxx::parser::xerces::expansion_budget budget_;
  cxx::parser::xerces::budget_memory_manager charged_;
  bool charging_ = false;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_LOAD_BUDGET_HXX
