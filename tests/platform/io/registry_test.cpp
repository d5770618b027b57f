// The registry's run summary and systems: sections in the order of their first registration (a
// section registered again is replaced in its place), a section that watches the run made per
// run, and a system's registration function reached through its entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/io/registry.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

int systemRegistrations = 0;
void RegisterTestSystem() {
  ++systemRegistrations;
}
const SystemEntry kTestSystem("Test.System", &RegisterTestSystem);

// What `summary` writes about `scene`.
std::string Written(const RunSummary& summary, const Scene& scene) {
  std::FILE* out = std::tmpfile();
  summary.Write(scene, out);
  std::rewind(out);
  std::string text;
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out))
    text.push_back(static_cast<char>(c));
  std::fclose(out);
  return text;
}

// Counts the runs it was made for, and writes its number.
class CountingSection final : public SummarySection {
 public:
  static inline int made = 0;
  CountingSection() : number_(++made) {}
  void Write(const Scene&, std::FILE* out) override { std::fprintf(out, "run %d\n", number_); }

 private:
  int number_;
};

TEST(RegistryTest, SectionsAreWrittenInOrderOfFirstRegistrationAndMadePerRun) {
  Engine engine;
  RegisterSummary("Test.First", [](const Scene&, std::FILE* out) { std::fputs("old\n", out); });
  RegisterSummary("Test.Counting", [] { return std::make_unique<CountingSection>(); });
  RegisterSummary("Test.First", [](const Scene&, std::FILE* out) { std::fputs("first\n", out); });
  const RunSummary one;
  const RunSummary two;
  EXPECT_EQ(CountingSection::made, 2);
  EXPECT_EQ(Written(one, engine.ActiveScene()), "first\nrun 1\n");
  EXPECT_EQ(Written(two, engine.ActiveScene()), "first\nrun 2\n");
}

TEST(RegistryTest, RegisterAllTypesRegistersThePlatformsTypesAndEveryLinkedSystem) {
  const int before = systemRegistrations;
  RegisterAllTypes();
  RegisterAllTypes();
  EXPECT_EQ(systemRegistrations, before + 2);
  ASSERT_NE(TypeRegistry::Find("Rigidbody2D"), nullptr);
  EXPECT_TRUE(TypeRegistry::Find("Rigidbody2D")->IsComponent());
}

}  // namespace
}  // namespace orbitkit
