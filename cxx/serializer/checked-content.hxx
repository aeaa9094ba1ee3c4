#ifndef ZEMRO_CXX_SERIALIZER_CHECKED_CONTENT_HXX
#define ZEMRO_CXX_SERIALIZER_CHECKED_CONTENT_HXX

#include <cstddef>
#include <string>

#include <cxx/serializer/writer.hxx>

namespace zemro {
namespace cxx {
namespace serializer {

// No upper bound on a count.
inline constexpr std::size_t unbounded = static_cast<std::size_t>(-1);

// Refuses on w n children named name where the content model takes min
// to max of them.
inline void check_count(writer& w, const char* name, std::size_t n,
                        std::size_t min, std::size_t max) {
  if (n >= min && n <= max)
    return;
  std::string m = std::to_string(n) + " '" + name + "' " +
                  (n == 1 ? "element" : "elements") + " where ";
  if (n < min)
    m += "at least " + std::to_string(min) + (min == 1 ? " is" : " are") +
         " required";
  else
    m += "at most " + std::to_string(max) + (max == 1 ? " is" : " are") +
         " allowed";
  w.refuse(m);
}

// Refuses on w a choice among names ("'a', 'b'") taken at most once, or
// the members of a substitution group that may stand in one place, with
// set of them set: more than one, or none where one is required.
inline void check_choice(writer& w, const char* names, std::size_t set,
                         bool required) {
  if (set == 1 || (set == 0 && !required))
    return;
  if (set == 0)
    w.refuse(std::string("none of ") + names + " set where one is required");
  w.refuse(std::to_string(set) + " of " + names + " set where one is allowed");
}

} // namespace serializer
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_SERIALIZER_CHECKED_CONTENT_HXX
