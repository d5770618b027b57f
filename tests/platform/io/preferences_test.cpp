// The preference store: values by key, one file, atomic writes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "platform/io/preferences.hpp"
#include "platform/scene/log.hpp"
#include "support/temp_folder.hpp"

namespace orbitkit {
namespace {

using testing::TempFolder;

class PreferencesTest : public ::testing::Test {
 protected:
  // A store on the test's own file.
  Preferences& Open() {
    Preferences& p = engine.Service<Preferences>();
    p.Path(file);
    return p;
  }
  // A second engine has a store of its own, so the value can only come from the file. "<absent>"
  // tells a missing key from an empty text.
  std::string ReadBack(std::string_view key) {
    Engine next;
    Preferences& p = next.Service<Preferences>();
    p.Path(file);
    return p.GetString(key, "<absent>");
  }

  // The order of these members matters: `file` is built from `folder`, and `engine`, declared
  // last, is destroyed first, so the save made as it goes still finds the folder.
  TempFolder folder;
  std::filesystem::path file = folder.Path() / "orbitkit" / "preferences.json";
  Engine engine;
};

TEST_F(PreferencesTest, TextValuesByKey) {
  Preferences& p = Open();
  EXPECT_EQ(p.GetString("ExitTime"), "");
  EXPECT_EQ(p.GetString("ExitTime", "never"), "never");
  EXPECT_FALSE(p.HasKey("ExitTime"));
  p.SetString("ExitTime", "1/1/2027 12:00:00 AM");
  EXPECT_TRUE(p.HasKey("ExitTime"));
  EXPECT_EQ(p.GetString("ExitTime", "never"), "1/1/2027 12:00:00 AM");
  p.SetString("ExitTime", "");
  EXPECT_TRUE(p.HasKey("ExitTime"));  // an empty value is still a value
  p.DeleteKey("ExitTime");
  EXPECT_FALSE(p.HasKey("ExitTime"));
}

TEST_F(PreferencesTest, ValuesPersistAcrossRuns) {
  {
    // The block destroys this engine before the file is read back. "Other" is set after Save(), so
    // only the write at destruction can carry it.
    Engine run;
    Preferences& p = run.Service<Preferences>();
    p.Path(file);
    p.SetString("ExitTime", "saved");
    ASSERT_TRUE(p.Save());
    p.SetString("Other", "at shutdown");  // saved when the engine goes
  }
  EXPECT_EQ(ReadBack("ExitTime"), "saved");
  EXPECT_EQ(ReadBack("Other"), "at shutdown");
}

TEST_F(PreferencesTest, AnInterruptedWriteLeavesTheOldValueReadable) {
  Preferences& p = Open();
  p.SetString("ExitTime", "old");
  ASSERT_TRUE(p.Save());
  // The writing process is killed half-way: the file-size limit stops it after a few bytes of the
  // new contents (SIGXFSZ), as a crash or a kill would.
  auto killedMidWrite = [&] {
    p.SetString("ExitTime", std::string(4096, 'n'));
    // The value alone is 4096 characters against a limit of 64 bytes, so the write can't finish.
    const rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    p.Save();
    std::_Exit(0);  // not reached
  };
  // EXPECT_EXIT runs this in a child process, so the limit and the long value stay there and the
  // parent's store still holds "old".
  EXPECT_EXIT(killedMidWrite(), ::testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(ReadBack("ExitTime"), "old");
  // The next write goes through.
  p.SetString("ExitTime", "new");
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(ReadBack("ExitTime"), "new");
}

TEST_F(PreferencesTest, AnUnreadableFileIsReportedAndSetAside) {
  folder.Write("orbitkit/preferences.json", "{\"ExitTime\": ");
  // The capture has to start before Open(), because the error is logged when the path is set.
  LogCapture log;
  Preferences& p = Open();
  EXPECT_EQ(log.Count(LogLevel::Error, "can't be read"), 1);
  EXPECT_EQ(p.GetString("ExitTime"), "");
  p.SetString("ExitTime", "fresh");
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(TempFolder::Read(folder.Path() / "orbitkit" / "preferences.json.corrupt"),
            "{\"ExitTime\": ");
  EXPECT_EQ(ReadBack("ExitTime"), "fresh");
}

// Sets a variable for a scope, or unsets it for a null value, and then restores it. The old text
// is copied because setenv may invalidate the pointer from getenv, and the optional keeps unset
// apart from empty.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PreferencesPath, FollowsTheUsersDataFolder) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/me");
    EXPECT_EQ(Preferences::DefaultPath(), "/data/me/orbitkit/preferences.json");
  }
  ScopedEnv home("HOME", "/home/me");
  // An unset, an empty and a relative XDG_DATA_HOME all fall back to HOME. The cast gives the null
  // entry the same type as the others, which the braced list needs.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv unset("XDG_DATA_HOME", xdg);
    EXPECT_EQ(Preferences::DefaultPath(), "/home/me/.local/share/orbitkit/preferences.json");
  }
}

}  // namespace
}  // namespace orbitkit
