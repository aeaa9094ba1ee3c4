// The hello job written by hand on Expat's API: for every name element of a
// hello document, "greeting, name!" on standard error, each line in one
// write, flushed. Namespace-aware like the binding, it reads the file in
// 64 KiB chunks into Expat's buffer, checks the root element and gathers
// the text of greeting and name children in buffers reused from element to
// element. With --floor its handlers do nothing: Expat alone. With
// --floor-output it only writes, at the end of every name element, the next
// of the lines hello prints for the document (read beforehand, as
// bench_output does): Expat and the output in one process, the least the
// job costs on Expat.
//
// Usage: bench_expat_baseline [--floor | --floor-output] hello.xml

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <expat.h>

#include "expected-lines.hxx"

namespace {

constexpr int chunk = 64 * 1024;
constexpr char separator = '\x01';

enum class child { none, greeting, name };

struct hello_job {
  XML_Parser parser = nullptr;
  std::size_t depth = 0;
  child open = child::none;
  std::string text;
  std::string greeting;
  std::string line;
  bool failed = false;
};

// A name in no namespace arrives without the separator.
bool local(const XML_Char* name, const char* expected) {
  return std::strcmp(name, expected) == 0;
}

void XMLCALL start(void* data, const XML_Char* name, const XML_Char**) {
  auto& j = *static_cast<hello_job*>(data);
  std::size_t d = j.depth++;
  if (d == 0) {
    if (!local(name, "hello")) {
      std::cerr << "expected element 'hello'" << std::endl;
      j.failed = true;
      XML_StopParser(j.parser, XML_FALSE);
    }
  } else if (d == 1) {
    j.open = local(name, "greeting") ? child::greeting
             : local(name, "name")   ? child::name
                                     : child::none;
    j.text.clear();
  }
}

void XMLCALL end(void* data, const XML_Char*) {
  auto& j = *static_cast<hello_job*>(data);
  if (--j.depth != 1 || j.open == child::none)
    return;
  if (j.open == child::greeting)
    j.greeting = j.text;
  else {
    j.line.clear();
    j.line += j.greeting;
    j.line += ", ";
    j.line += j.text;
    j.line += "!\n";
    std::cerr.write(j.line.data(), static_cast<std::streamsize>(j.line.size()));
    std::cerr.flush();
  }
  j.open = child::none;
}

void XMLCALL characters(void* data, const XML_Char* s, int n) {
  auto& j = *static_cast<hello_job*>(data);
  if (j.depth >= 2 && j.open != child::none)
    j.text.append(s, static_cast<std::size_t>(n));
}

void XMLCALL write_line(void* data, const XML_Char* name) {
  const char* line = nullptr;
  std::size_t size = 0;
  if (local(name, "name") &&
      static_cast<expected_lines*>(data)->next(line, size)) {
    std::cerr.write(line, static_cast<std::streamsize>(size));
    std::cerr.flush();
  }
}

} // namespace

int main(int argc, char* argv[]) {
  bool floor = argc == 3 && std::strcmp(argv[1], "--floor") == 0;
  bool floor_output = argc == 3 && std::strcmp(argv[1], "--floor-output") == 0;
  if (argc != (floor || floor_output ? 3 : 2)) {
    std::cerr << "usage: bench_expat_baseline [--floor | --floor-output] "
                 "hello.xml"
              << std::endl;
    return 2;
  }
  const char* file = argv[argc - 1];

  expected_lines lines;
  if (floor_output && !lines.load(file)) {
    std::cerr << "cannot read " << lines.path() << std::endl;
    return 1;
  }

  std::FILE* f = std::fopen(file, "rb");
  if (f == nullptr) {
    std::cerr << "cannot open " << file << std::endl;
    return 1;
  }

  hello_job job;
  job.parser = XML_ParserCreateNS(nullptr, separator);
  if (floor_output) {
    XML_SetUserData(job.parser, &lines);
    XML_SetEndElementHandler(job.parser, &write_line);
  } else if (!floor) {
    XML_SetUserData(job.parser, &job);
    XML_SetElementHandler(job.parser, &start, &end);
    XML_SetCharacterDataHandler(job.parser, &characters);
  }

  int status = 0;
  for (bool last = false; !last;) {
    void* buffer = XML_GetBuffer(job.parser, chunk);
    std::size_t n = std::fread(buffer, 1, chunk, f);
    last = n < static_cast<std::size_t>(chunk);
    if (XML_ParseBuffer(job.parser, static_cast<int>(n), last) !=
        XML_STATUS_OK) {
      if (!job.failed)
        std::cerr << file << ':' << XML_GetCurrentLineNumber(job.parser) << ':'
                  << XML_GetCurrentColumnNumber(job.parser) + 1
                  << " error: " << XML_ErrorString(XML_GetErrorCode(job.parser))
                  << std::endl;
      status = 1;
      break;
    }
  }

  XML_ParserFree(job.parser);
  std::fclose(f);
  return status;
}
