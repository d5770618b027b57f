// Static events and bound event lists.
#include "platform/scene/static_event.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "platform/scene/bound_event_list.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

// Several listeners share one log, so its lines show both who was called and in what order.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void Heard(int v) { log->push_back(name + std::to_string(v)); }
  void Other(int v) { log->push_back(name + "-other" + std::to_string(v)); }
};

TEST(StaticEvent, HandlersRunInSubscriptionOrder) {
  StaticEvent<int> event;
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  // b goes first on purpose, so that an order by name or by declaration would fail.
  event.Subscribe<&Listener::Heard>(b);
  event.Subscribe<&Listener::Heard>(a);
  event.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1"}));
}

TEST(StaticEvent, HandlersAreEqualByTargetAndOperation) {
  StaticEvent<int> event;
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  event.Subscribe<&Listener::Heard>(a);
  event.Subscribe<&Listener::Other>(a);
  // The operation matches but the target doesn't, so both entries of a remain. The next call has
  // both right and removes Heard alone.
  event.Unsubscribe<&Listener::Heard>(b);  // not subscribed: nothing changes
  EXPECT_EQ(event.Count(), 2u);
  event.Unsubscribe<&Listener::Heard>(a);
  event.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a-other2"}));
  event.Unsubscribe<&Listener::Other>(a);
  EXPECT_TRUE(event.Empty());
  event.Raise(3);  // empty: nothing, no failure
  EXPECT_EQ(log.size(), 1u);
}

TEST(StaticEvent, ConcurrentSubscribersAreNeverLost) {
  StaticEvent<int> event;
  constexpr int kThreads = 8;
  constexpr int kEach = 500;
  std::vector<std::thread> threads;
  // Sized once before the threads start, so the addresses stay fixed. Each element's address
  // serves as the identity of one handler, which gives 8 * 500 = 4000 distinct keys.
  std::vector<int> keys(kThreads * kEach);
  std::atomic<int> calls{0};
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Each thread works on its own range: thread 2, for example, takes keys 1000 to 1499. Only
      // the event itself is contended.
      for (int i = 0; i < kEach; ++i)
        event.Subscribe(&keys[t * kEach + i], [&](int) { calls.fetch_add(1); });
    });
  for (auto& th : threads)
    th.join();
  EXPECT_EQ(event.Count(), static_cast<std::size_t>(kThreads * kEach));
  event.Raise(0);
  EXPECT_EQ(calls.load(), kThreads * kEach);
  // The threads have been joined, which they must be before they are destroyed, or the program
  // would terminate.
  threads.clear();
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Removes the even keys, 250 in each thread, which leaves 2000. The odd ones follow in the
      // last round.
      for (int i = 0; i < kEach; i += 2)
        event.Unsubscribe(&keys[t * kEach + i]);
    });
  for (auto& th : threads)
    th.join();
  EXPECT_EQ(event.Count(), static_cast<std::size_t>(kThreads * kEach / 2));
  EXPECT_FALSE(event.Empty());
  threads.clear();
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 1; i < kEach; i += 2)
        event.Unsubscribe(&keys[t * kEach + i]);
    });
  for (auto& th : threads)
    th.join();
  EXPECT_TRUE(event.Empty());  // Empty keeps its own count: it must agree with the list
}

TEST(StaticEvent, EmptyFollowsSubscribeUnsubscribeAndClear) {
  StaticEvent<int> event;
  std::vector<std::string> log;
  Listener a{&log, "a"};
  EXPECT_TRUE(event.Empty());
  event.Subscribe<&Listener::Heard>(a);
  // The same handler may be subscribed twice and is then held twice. Each Unsubscribe takes away
  // one entry, so it needs two before the event is empty.
  event.Subscribe<&Listener::Heard>(a);
  event.Unsubscribe<&Listener::Other>(a);  // not subscribed
  EXPECT_FALSE(event.Empty());
  event.Unsubscribe<&Listener::Heard>(a);
  EXPECT_FALSE(event.Empty());
  event.Unsubscribe<&Listener::Heard>(a);
  EXPECT_TRUE(event.Empty());
  event.Subscribe<&Listener::Heard>(a);
  event.Subscribe<&Listener::Other>(a);
  // Clear has to reset the count as well: the single subscription after it must give 1, not 3.
  event.Clear();
  EXPECT_TRUE(event.Empty());
  event.Subscribe<&Listener::Heard>(a);
  EXPECT_FALSE(event.Empty());
  EXPECT_EQ(event.Count(), 1u);
}

// Hear is subscribed through its member pointer and needs no description. Bump and Level are
// described because a bound event list finds them by name.
class Counter : public Behaviour {
 public:
  int heard = 0;
  int lastLevel = -1;
  void Hear(int) { ++heard; }
  void Bump() { ++heard; }
  void Level(int l) { lastLevel = l; }
  static void Describe(TypeBuilder<Counter>& t) {
    t.Name("Test.Counter");
    t.Operation("Bump", &Counter::Bump);
    t.Operation("Level", &Counter::Level);
  }
};

TEST(StaticEvent, HandlerOfADestroyedComponentIsSkipped) {
  Engine engine;
  StaticEvent<int> event;
  GameObject& o = engine.ActiveScene().CreateGameObject("o");
  Counter& c = o.AddComponent<Counter>();
  event.Subscribe<&Counter::Hear>(c);
  event.Raise(1);
  EXPECT_EQ(c.heard, 1);
  engine.ActiveScene().DestroyImmediate(o);
  event.Raise(2);  // would touch freed memory otherwise (checked under ASan)
  // The entry of the dead component is skipped but not removed, so it still counts. The reference
  // c dangles here and isn't read again.
  EXPECT_EQ(event.Count(), 1u);
}

TEST(StaticEvent, ThrowingHandlerEndsTheRaise) {
  StaticEvent<int> event;
  int after = 0;
  int key1 = 0, key2 = 0;
  event.Subscribe(&key1, [](int) { throw std::runtime_error("boom"); });
  event.Subscribe(&key2, [&](int) { ++after; });
  // The exception reaches whoever raised the event, and the handlers after the failing one aren't
  // called.
  EXPECT_THROW(event.Raise(1), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(BoundEventList, InvokesEachEntryInOrderAndSkipsBrokenOnes) {
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateGameObject("o");
  Counter& c = o.AddComponent<Counter>();
  GameObject& gone = engine.ActiveScene().CreateGameObject("gone");
  Counter& g = gone.AddComponent<Counter>();
  BoundEventList list;
  list.Add(&c, "Bump");
  // Valid when it is added. Its object is destroyed only before Invoke, so the list must check the
  // target at the time of the call.
  list.Add(&g, "Bump");
  list.Add(&c, "NoSuchOperation");
  // Switches off the object that c sits on. The two Level entries after it still reach c, so an
  // inactive object doesn't stop a bound call.
  list.Add(&o, "SetActive", false);
  list.Add(&c, "Level", std::int32_t{2});
  // The final true marks the entry as dynamic: it takes the argument of Invoke, 5, in place of a
  // stored one. Level gets 2 first and then 5.
  list.Entries().push_back(BoundEvent{&c, "Level", {}, true});
  engine.ActiveScene().DestroyImmediate(gone);
  list.Invoke(std::int32_t{5});
  EXPECT_EQ(c.heard, 1);
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_EQ(c.lastLevel, 5);  // the dynamic entry ran last
  EXPECT_EQ(BoundEventList::Resolve(list.Entries()[2], nullptr), nullptr);
}

}  // namespace
}  // namespace orbitkit
