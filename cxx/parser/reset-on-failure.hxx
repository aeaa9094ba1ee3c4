#ifndef ZEMRO_CXX_PARSER_RESET_ON_FAILURE_HXX
#define ZEMRO_CXX_PARSER_RESET_ON_FAILURE_HXX

#include <cxx/parser/document.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// Scope guard of one parse: unless released, it puts the root dispatcher
// and every parser it reaches back to a clean start when the parse leaves,
// so that a failure of any kind does not spoil the next parse with the
// same objects.
template <typename C>
class reset_on_failure {
public:
  explicit reset_on_failure(document<C>& doc) : doc_(doc) {}
  ~reset_on_failure() {
    if (!released_)
      doc_.reset();
  }
  reset_on_failure(const reset_on_failure&) = delete;
  reset_on_failure& operator=(const reset_on_failure&) = delete;

  // The parse completed: nothing to reset.
  void release() { released_ = true; }

private:
  document<C>& doc_;
  bool released_ = false;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_RESET_ON_FAILURE_HXX
