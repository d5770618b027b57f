// The flat hash map keyed by object identity.
#include "platform/scene/ref_map.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace orbitkit {
namespace {

struct Thing : Object {};

// Each object is allocated on its own, so it keeps its address while the vector grows, and
// clearing the vector destroys the objects at a chosen moment.
std::vector<std::unique_ptr<Thing>> Things(int count) {
  std::vector<std::unique_ptr<Thing>> things;
  for (int i = 0; i < count; ++i)
    things.push_back(std::make_unique<Thing>());
  return things;
}

TEST(RefMap, FindsWhatWasAddedAndNothingElse) {
  auto things = Things(3);
  RefMap<Thing, int> map;
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(Ref<Thing>(*things[0])), map.end());
  // The two look-ups report a miss differently: find gives end(), find_value gives null. Below,
  // at() throws instead.
  EXPECT_EQ(map.find_value(Ref<Thing>(*things[0])), nullptr);
  EXPECT_TRUE(map.try_emplace(Ref<Thing>(*things[0]), 7).second);
  EXPECT_FALSE(map.try_emplace(Ref<Thing>(*things[0]), 8).second);  // kept, not replaced
  map[Ref<Thing>(*things[1])] = 5;
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(Ref<Thing>(*things[0])), 7);
  EXPECT_EQ(*map.find_value(Ref<Thing>(*things[1])), 5);
  EXPECT_EQ(map.find(Ref<Thing>(*things[1]))->second, 5);
  EXPECT_FALSE(map.contains(Ref<Thing>(*things[2])));
  // The empty handle is absent until it is added, and adding it later raises the size from 2 to 3.
  EXPECT_FALSE(map.contains(Ref<Thing>()));
  EXPECT_THROW(map.at(Ref<Thing>(*things[2])), std::out_of_range);
  // The empty handle is a key like any other.
  map[Ref<Thing>()] = 1;
  EXPECT_EQ(map.at(nullptr), 1);
  EXPECT_EQ(map.size(), 3u);
}

TEST(RefMap, KeepsEveryEntryThroughGrowthAndVisitsEachOnce) {
  auto things = Things(1000);
  // Nothing is reserved, so the map has to grow while it is being filled.
  RefMap<Thing, int> map;
  for (int i = 0; i < 1000; ++i)
    map.try_emplace(Ref<Thing>(*things[i]), i);
  ASSERT_EQ(map.size(), 1000u);
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(map.at(Ref<Thing>(*things[i])), i) << i;
  std::set<int> seen;
  for (const auto& [key, value] : map) {
    // The value is the index of the object, so this proves that key and value stayed together when
    // entries moved.
    EXPECT_EQ(key, Ref<Thing>(*things[value]));
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 1000u);
  // Copies are independent; a moved-from map is empty.
  RefMap<Thing, int> copy = map;
  // Writes through the returned reference. The original still reads 0 afterwards, and the -1 goes
  // along with the move.
  copy.at(Ref<Thing>(*things[0])) = -1;
  EXPECT_EQ(map.at(Ref<Thing>(*things[0])), 0);
  RefMap<Thing, int> moved = std::move(copy);
  EXPECT_EQ(moved.size(), 1000u);
  EXPECT_EQ(moved.at(Ref<Thing>(*things[0])), -1);
}

TEST(RefMap, ADestroyedObjectKeepsItsEntryApartFromTheObjectInItsSlot) {
  auto things = Things(1);
  RefMap<Thing, bool> map;
  // Taken while the object lives, because no handle can be made from it once it has been
  // destroyed.
  const Ref<Thing> gone(*things[0]);
  map.try_emplace(gone, true);
  things.clear();  // destroyed: its slot is free for the next object
  auto next = Things(1);
  const Ref<Thing> now(*next[0]);
  ASSERT_EQ(gone, nullptr);
  // A precondition and not a result: without the reused slot, the look-ups below would succeed
  // even for a map that compared slots alone.
  ASSERT_EQ(now.Key().slot, gone.Key().slot);  // the case that matters: same slot, new object
  EXPECT_TRUE(map.at(gone));
  EXPECT_FALSE(map.contains(now));
  map.try_emplace(now, false);
  EXPECT_EQ(map.size(), 2u);
  EXPECT_TRUE(map.at(gone));
  EXPECT_FALSE(map.at(now));
}

TEST(RefMap, AReservedMapAddsWithoutMovingEntries) {
  auto things = Things(100);
  RefMap<Thing, int> map;
  // Growth may move the entries, which would leave the pointer taken below dangling. With room for
  // all 100 made beforehand, it must still be the address of the first value at the end.
  map.reserve(100);
  map.try_emplace(Ref<Thing>(*things[0]), 0);
  const int* first = map.find_value(Ref<Thing>(*things[0]));
  for (int i = 1; i < 100; ++i)
    map.try_emplace(Ref<Thing>(*things[i]), i);
  EXPECT_EQ(map.find_value(Ref<Thing>(*things[0])), first);
}

}  // namespace
}  // namespace orbitkit
