#ifndef ZEMRO_TESTS_HOSTILE_HOSTILE_INPUTS_HXX
#define ZEMRO_TESTS_HOSTILE_HOSTILE_INPUTS_HXX

// Hostile documents for the hello program, written on demand: some are far
// too big to keep in the repository.

#include <cstddef>
#include <string>
#include <vector>

namespace hostile {

struct input {
  // Names the row; also the directory the document is written to.
  const char* name;
  // What the document does.
  const char* what;
  // Writes the document, and what it needs beside it, into dir; returns
  // the document's path.
  std::string (*write)(const std::string& dir, const std::string& schema);
};

// Every hostile document. schema is the text of the sample schema, which
// the documents name as "hello.xsd" next to themselves.
const std::vector<input>& inputs();

// Text of the local file that the disclosure documents try to read: it
// must never reach the output while external entities are not allowed.
inline constexpr char secret_text[] = "zemro-hostile-secret-8c41";

// Hostile documents that name a resource at url, the base URL of a
// loopback server ("http://127.0.0.1:PORT/"), which answers with served
// (null: the sample schema).
struct network_input {
  const char* name;
  const char* what;
  const char* served;
  std::string (*write)(const std::string& dir, const std::string& schema,
                       const std::string& url);
};

const std::vector<network_input>& network_inputs();

// Size in bytes of the one name in the huge-name document.
constexpr std::size_t huge_name_size = std::size_t{100} * 1024 * 1024;

// Nesting depth inside the name of the deep documents: with the root and
// the name, exactly the runtime's default limit.
constexpr std::size_t nesting_depth = 9998;

// Nesting depth of the document far past the limit.
constexpr std::size_t excessive_depth = 1000000;

// Attributes (or namespace declarations) on the root of the wide documents.
constexpr std::size_t attribute_count = 10000;

} // namespace hostile

#endif // ZEMRO_TESTS_HOSTILE_HOSTILE_INPUTS_HXX
