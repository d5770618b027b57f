#pragma once
// A temporary file standing for a program's standard output, and reading it back.

#include <cstdio>
#include <memory>
#include <string>

namespace orbitkit::testing {

using OutputFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

inline OutputFile TemporaryOutput() {
  return OutputFile(std::tmpfile(), &std::fclose);
}

// Everything written to `f` so far.
inline std::string ReadAll(std::FILE* f) {
  std::string text;
  std::rewind(f);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
    text.append(buffer, n);
  return text;
}

}  // namespace orbitkit::testing
