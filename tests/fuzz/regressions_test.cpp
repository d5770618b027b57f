// The fuzz target's regression files: each loads and runs, or is refused with problems; none
// crashes, trips a sanitizer or lets an exception escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/harness.hpp"

namespace orbitkit {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> RegressionFiles() {
  std::vector<fs::path> files;
  for (const char* folder : {"fuzz/regressions", "tests/player/bad"})
    for (const auto& entry : fs::directory_iterator(fs::path(ORBITKIT_SOURCE_DIR) / folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the order of the tests the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzRegression : public ::testing::TestWithParam<fs::path> {};

TEST_P(FuzzRegression, LoadsOrIsRefusedWithProblems) {
  // Binary mode hands the loader the file's exact bytes.
  std::ifstream in(GetParam(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const fuzz::Outcome outcome = fuzz::LoadAndRun(text.str());
  // Exactly one side may hold: loaded with 0 problems, or refused with at least 1. Loading with 2
  // problems fails, and so does a refusal with none.
  EXPECT_NE(outcome.loaded, outcome.problems > 0);
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzRegression, ::testing::ValuesIn(RegressionFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           // GoogleTest takes only letters, digits and underscores here and wants
                           // unique names: a stem bad-scene becomes bad_scene, so stems must still
                           // differ after the change.
                           std::string name = info.param.stem().string();
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace orbitkit
