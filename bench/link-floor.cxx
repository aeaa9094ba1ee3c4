// The least memory a program that links what the print driver links
// (Xerces-C with ICU, libcurl, Expat, RE2) takes: it loads the libraries,
// calls one cheap function of each so that none is left out at link time,
// and parses nothing. The peak of the driver's Expat parse cannot go below
// it (bench/validation).

#include <cstdio>
#include <string>

#include <curl/curl.h>
#include <expat.h>
#include <re2/re2.h>
#include <xercesc/util/XMLString.hpp>

int main() {
  std::string quoted = re2::RE2::QuoteMeta("a.b");
  std::size_t n = xercesc::XMLString::stringLen("abc");
  const char* curl = curl_version();
  const XML_LChar* expat = XML_ExpatVersion();
  // Written, so that nothing of the above is optimised away.
  std::printf("%zu %zu %d %d\n", quoted.size(), n, curl != nullptr,
              expat != nullptr);
  return 0;
}
