// The affected-body collection: one entry per body, the order of its overridable operations,
// the strict expiry at the engine's game time, and entries whose body was destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gravity/companion_scene.hpp"
#include "gravity/vrell_collection.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Rigidbody;

// Notes every call of the three operations as "<operation> <body name>".
class JournalCollection : public VrellCollection {
 public:
  std::vector<std::string> calls;
  std::size_t sizeAtHistory = 0;

  void SetEffectedObjectHistory(Rigidbody& rigid, EffectedObject& entry) override {
    calls.push_back("history " + rigid.GetGameObject().Name());
    sizeAtHistory = EffectedObjects().size();
    entry.ObjectHistory(rigid.UseGravity());
  }
  void UpdateEffectedObject(Rigidbody& rigid) override {
    calls.push_back("update " + rigid.GetGameObject().Name());
  }
  void ResetEffectedObject(EffectedObject& entry) override {
    calls.push_back("reset " + entry._rigidbody()->GetGameObject().Name());
  }
};

class VrellCollectionTest : public testing::CompanionTest {
 protected:
  // Frames of a quarter second: every game time is an exact binary fraction.
  static constexpr double kQuarter = 0.25;
  void UntilTime(double seconds) {
    while (engine.GetTime().GameTime() < seconds)
      engine.RunFrames(1, kQuarter);
  }
  JournalCollection collection;
};

TEST_F(VrellCollectionTest, AddKeepsOneEntryPerBodyAndCallsItsOperationsInOrder) {
  Rigidbody& a = Ball("a", Vec3f(0.0f));
  Rigidbody& b = Ball("b", Vec3f(3, 0, 0));
  collection.Add(a, 1.0f, 3.0f);
  EXPECT_EQ(collection.sizeAtHistory, 0u);  // the history comes before the entry joins the list
  collection.Add(b, 1.5f, 2.0f);
  collection.Add(a, 2.0f, 4.0f);
  EXPECT_EQ(collection.calls, (std::vector<std::string>{"history a", "update a", "history b",
                                                        "update b", "update a"}));
  ASSERT_EQ(collection.EffectedObjects().size(), 2u);
  const auto& first = collection.EffectedObjects()[0];
  EXPECT_EQ(first._rigidbody(), Ref<Rigidbody>(a));
  EXPECT_EQ(first.GameTime(), 2.0f);  // refreshed by the second Add
  EXPECT_EQ(first.TimeEffected(), 4.0f);
  EXPECT_FALSE(std::any_cast<bool>(first.ObjectHistory()));  // kept from the first Add
  EXPECT_EQ(collection.EffectedObjects()[1]._rigidbody(), Ref<Rigidbody>(b));
}

TEST_F(VrellCollectionTest, SyncResetsStrictlyAfterTheTimeAndAgainUntilRefreshed) {
  Rigidbody& a = Ball("a", Vec3f(0.0f));
  collection.Add(a, 1.0f, 3.0f);
  collection.calls.clear();
  UntilTime(4.0);
  collection.Sync();  // exactly 3 s later: not yet
  EXPECT_TRUE(collection.calls.empty());
  engine.RunFrames(1, kQuarter);
  collection.Sync();
  collection.Sync();
  EXPECT_EQ(collection.calls, (std::vector<std::string>{"reset a", "reset a"}));

  collection.calls.clear();
  collection.Add(a, Now(), 3.0f);
  collection.Sync();
  EXPECT_EQ(collection.calls, (std::vector<std::string>{"update a"}));
}

TEST_F(VrellCollectionTest, AnEntryWhoseBodyWasDestroyedIsSkippedAndTheRestServed) {
  Rigidbody& gone = Ball("gone", Vec3f(0.0f));
  Rigidbody& kept = Ball("kept", Vec3f(3, 0, 0));
  collection.Add(gone, 0.0f, 1.0f);
  collection.Add(kept, 0.0f, 1.0f);
  scene.Destroy(gone.GetGameObject());
  UntilTime(2.0);
  collection.calls.clear();
  collection.Sync();
  EXPECT_EQ(collection.calls, (std::vector<std::string>{"reset kept"}));
  EXPECT_EQ(collection.EffectedObjects().size(), 2u);  // entries are never removed

  // A new body never takes over the dead entry.
  Rigidbody& fresh = Ball("fresh", Vec3f(-3, 0, 0));
  collection.Add(fresh, Now(), 1.0f);
  EXPECT_EQ(collection.EffectedObjects().size(), 3u);
}

// An override may add bodies while the collection is being synced.
class GrowingCollection : public VrellCollection {
 public:
  std::vector<Ref<Rigidbody>> toAdd;
  int resets = 0;
  void ResetEffectedObject(EffectedObject& entry) override {
    ++resets;
    for (const Ref<Rigidbody>& r : toAdd)
      Add(*r, 0.0f, 0.0f);
    toAdd.clear();
    EXPECT_NE(entry._rigidbody(), nullptr);  // still readable after the adds
  }
};

TEST_F(VrellCollectionTest, AddsMadeWhileSyncingAreServedInTheSamePass) {
  GrowingCollection growing;
  growing.Add(Ball("first", Vec3f(0.0f)), 0.0f, 0.0f);
  for (int i = 0; i < 40; ++i)
    growing.toAdd.emplace_back(Ball("later " + std::to_string(i), Vec3f(0, 2.0f + i, 0)));
  UntilTime(1.0);
  growing.Sync();
  EXPECT_EQ(growing.EffectedObjects().size(), 41u);
  EXPECT_EQ(growing.resets, 41);  // the count is read anew before each entry
}

}  // namespace
}  // namespace Vrellmoor
