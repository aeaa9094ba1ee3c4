/*
 * Reduces a path to one canonical text, keeping the best form reached when a filesystem step
 * fails.
 */
#include "document-path.hxx"

#include <filesystem>
#include <system_error>

namespace zemro {
namespace skel {

std::string document_path(const std::string& path) {
  namespace fs = std::filesystem;
  std::string p = path.compare(0, 7, "file://") == 0 ? path.substr(7) : path;
  if (p.empty())
    return p;
  // With an error_code, these calls report filesystem failures here instead of throwing.
  std::error_code e;
  fs::path a = fs::absolute(p, e);
  if (e)
    return p;
  fs::path c = fs::weakly_canonical(a, e);
  if (e)
    return a.lexically_normal().string();
  return c.string();
}

} // namespace skel
} // namespace zemro
