#include "toolkit/event_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/game_events.h"

namespace {

using Zuvo::EventDispatcher;

// Records every call as "name:id" in a shared journal.
struct Recorder {
  std::string name;
  std::vector<std::string>* journal;
  void OnButton(ButtonEvent e) { journal->push_back(name + ":" + e.id); }
  void OnOther(ButtonEvent e) { journal->push_back(name + "/other:" + e.id); }
};

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { bus.Reset(); }
  void TearDown() override { bus.Reset(); }
  EventDispatcher& bus = EventDispatcher::Global();
  std::vector<std::string> journal;
};

TEST_F(EventDispatcherTest, CallsListenersInRegistrationOrderByExactType) {
  Recorder a{"a", &journal}, b{"b", &journal};
  bus.AddListener(&b, &Recorder::OnButton);
  bus.AddListener(&a, &Recorder::OnButton);
  bus.Send(ButtonEvent{"go"});
  bus.Send(GameEvent{"go"});  // another type: nobody hears it
  EXPECT_EQ(journal, (std::vector<std::string>{"b:go", "a:go"}));
}

TEST_F(EventDispatcherTest, SendWithoutListenersDoesNothing) {
  bus.Send(EventGoldLost{10, 3});  // never registered
  Recorder a{"a", &journal};
  bus.AddListener(&a, &Recorder::OnButton);
  bus.RemoveListener(&a, &Recorder::OnButton);
  bus.Send(ButtonEvent{"x"});  // registered once, list now empty but kept
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(bus.ListenerCount<ButtonEvent>(), 0u);
}

TEST_F(EventDispatcherTest, RemovalMatchesReceiverAndMethodOfAFreshPair) {
  Recorder a{"a", &journal}, b{"b", &journal};
  bus.AddListener(&a, &Recorder::OnButton);
  bus.AddListener(&a, &Recorder::OnOther);
  bus.AddListener(&b, &Recorder::OnButton);
  // Same method, other receiver; same receiver, other method; and a type nobody listens to.
  bus.RemoveListener(Zuvo::Listener<ButtonEvent>(&a, &Recorder::OnOther));
  bus.RemoveListener(&b, &Recorder::OnButton);
  bus.Send(ButtonEvent{"1"});
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));
}

TEST_F(EventDispatcherTest, ListenerAddedTwiceIsCalledTwiceAndRemovedOnceAtATime) {
  Recorder a{"a", &journal};
  bus.AddListener(&a, &Recorder::OnButton);
  bus.AddListener(&a, &Recorder::OnButton);
  bus.Send(ButtonEvent{"1"});
  bus.RemoveListener(&a, &Recorder::OnButton);
  bus.Send(ButtonEvent{"2"});
  bus.RemoveListener(&a, &Recorder::OnButton);
  bus.RemoveListener(&a, &Recorder::OnButton);  // not registered any more: nothing
  bus.Send(ButtonEvent{"3"});
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:1", "a:2"}));
}

// A listener whose behaviour during a send is scripted by the test.
struct Actor {
  std::string name;
  std::vector<std::string>* journal;
  std::function<void(ButtonEvent)> during;
  void On(ButtonEvent e) {
    journal->push_back(name + ":" + e.id);
    if (during) during(e);
  }
};

TEST_F(EventDispatcherTest, ListenerAddedDuringSendHearsTheSameEvent) {
  Actor late{"late", &journal, nullptr};
  Actor first{"first", &journal, [&](ButtonEvent) { bus.AddListener(&late, &Actor::On); }};
  bus.AddListener(&first, &Actor::On);
  bus.Send(ButtonEvent{"e"});
  EXPECT_EQ(journal, (std::vector<std::string>{"first:e", "late:e"}));
}

TEST_F(EventDispatcherTest, RemovingDuringSendShiftsLaterEntriesDown) {
  // a removes itself: b moves into a's place and misses this send; c is still called.
  Actor b{"b", &journal, nullptr}, c{"c", &journal, nullptr};
  Actor a{"a", &journal, nullptr};
  a.during = [&](ButtonEvent) { bus.RemoveListener(&a, &Actor::On); };
  bus.AddListener(&a, &Actor::On);
  bus.AddListener(&b, &Actor::On);
  bus.AddListener(&c, &Actor::On);
  bus.Send(ButtonEvent{"1"});
  bus.Send(ButtonEvent{"2"});
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "c:1", "b:2", "c:2"}));
}

TEST_F(EventDispatcherTest, RemovingALaterEntryDuringSendSkipsIt) {
  Actor b{"b", &journal, nullptr};
  Actor a{"a", &journal, [&](ButtonEvent) { bus.RemoveListener(&b, &Actor::On); }};
  bus.AddListener(&a, &Actor::On);
  bus.AddListener(&b, &Actor::On);
  bus.Send(ButtonEvent{"1"});
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));
}

// A receiver that destroys itself from inside its own listener: the running call must not read
// the removed entry or the destroyed receiver afterwards (the sanitizer build checks this).
struct SelfDestroying {
  std::vector<std::string>* journal;
  void On(ButtonEvent e) {
    EventDispatcher::Global().RemoveListener(this, &SelfDestroying::On);
    journal->push_back("gone:" + e.id);
    delete this;
  }
};

TEST_F(EventDispatcherTest, SelfRemovalAndDestructionDuringSendIsSafe) {
  Recorder after{"after", &journal};
  for (int i = 0; i < 8; ++i) bus.AddListener(new SelfDestroying{&journal}, &SelfDestroying::On);
  bus.AddListener(&after, &Recorder::OnButton);
  // Each removal shifts the next self-destroying listener into the current place, so every
  // second one is skipped in each send; the list empties over several sends.
  bus.Send(ButtonEvent{"1"});
  EXPECT_EQ(bus.ListenerCount<ButtonEvent>(), 5u);
  while (bus.ListenerCount<ButtonEvent>() > 1) bus.Send(ButtonEvent{"n"});
  bus.Send(ButtonEvent{"last"});
  EXPECT_EQ(journal.back(), "after:last");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "gone:1"), 4);
}

TEST_F(EventDispatcherTest, NestedSendRunsToCompletionBeforeTheOuterGoesOn) {
  struct Nested {
    std::vector<std::string>* journal;
    void OnButton(ButtonEvent e) {
      journal->push_back("button:" + e.id);
      if (e.id == "outer") EventDispatcher::Global().Send(GameEvent{"inner"});
    }
    void OnGame(GameEvent e) {
      journal->push_back("game:" + e.id);
      EventDispatcher::Global().Send(ButtonEvent{"from-game"});
    }
  } n{&journal};
  Recorder tail{"tail", &journal};
  bus.AddListener(&n, &Nested::OnButton);
  bus.AddListener(&tail, &Recorder::OnButton);
  bus.AddListener(&n, &Nested::OnGame);
  bus.Send(ButtonEvent{"outer"});
  EXPECT_EQ(journal, (std::vector<std::string>{"button:outer", "game:inner", "button:from-game", "tail:from-game",
                                               "tail:outer"}));
}

TEST_F(EventDispatcherTest, ListenersReceiveACopyOfTheRecord) {
  struct Mutator {
    std::string seen;
    void On(MapProgressEvent e) {
      seen += e.name;
      e.name = "changed";
    }
  } m1, m2;
  bus.AddListener(&m1, &Mutator::On);
  bus.AddListener(&m2, &Mutator::On);
  const MapProgressEvent e{"Forest", {10, 10}, true, 3};
  bus.Send(e);
  EXPECT_EQ(m1.seen, "Forest");
  EXPECT_EQ(m2.seen, "Forest");
}

// A listener declared in a base class and registered through a derived receiver.
struct BaseListener {
  int calls = 0;
  void OnWon(PlayerWonEvent) { ++calls; }
};
struct DerivedListener : BaseListener {
  virtual ~DerivedListener() = default;
};

TEST_F(EventDispatcherTest, BaseClassMethodThroughDerivedReceiverMatchesOnRemoval) {
  DerivedListener d;
  bus.AddListener(&d, &BaseListener::OnWon);
  bus.Send(PlayerWonEvent{});
  bus.RemoveListener(&d, &DerivedListener::OnWon);
  bus.Send(PlayerWonEvent{});
  EXPECT_EQ(d.calls, 1);
}

}  // namespace
