#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "map/pathfind/position_table.h"
#include "map/pathfind/priority_queue.h"

using Pathfind::Position;
using Pathfind::PositionTable;
using Pathfind::PriorityQueue;

namespace {
std::string PopAll(PriorityQueue<char>& queue) {
  std::string order;
  while (queue.Count() > 0) order += queue.Pop();
  return order;
}
}  // namespace

// Equal priorities come out in the order the heap's moves leave them: neither first in, first
// out nor last in, first out. The path finder's choice between equal routes rests on this.
TEST(PathfindPriorityQueue, EqualPrioritiesComeOutInHeapOrder) {
  struct Case {
    std::vector<std::pair<char, int>> pushes;
    std::string order;
  };
  const Case cases[] = {
      {{{'A', 1}, {'B', 1}, {'C', 1}}, "ACB"},
      {{{'A', 1}, {'B', 1}, {'C', 1}, {'D', 1}}, "ADCB"},
      {{{'A', 1}, {'B', 1}, {'C', 1}, {'D', 1}, {'E', 1}}, "AEDCB"},
      // D climbs past B (strictly lower) but stops under A (equal): the root stays A.
      {{{'A', 0}, {'B', 1}, {'C', 1}, {'D', 0}}, "ADCB"},
      // D sinks from the root between two equal children: it goes to the left one, so B before C.
      {{{'A', 1}, {'B', 2}, {'C', 2}, {'D', 3}}, "ABCD"},
      {{{'C', 3}, {'B', 2}, {'A', 1}}, "ABC"},
  };
  for (const Case& c : cases) {
    PriorityQueue<char> queue;
    for (const auto& [value, priority] : c.pushes) queue.Push(value, priority);
    EXPECT_EQ(PopAll(queue), c.order);
  }
}

TEST(PathfindPriorityQueue, LowestFirstAfterAnyMixOfPushesAndPops) {
  std::mt19937 rng(11);
  PriorityQueue<int> queue;
  std::multiset<int> reference;
  for (int step = 0; step < 5000; ++step) {
    if (reference.empty() || rng() % 3 != 0) {
      const int priority = static_cast<int>(rng() % 50) - 10;
      queue.Push(priority, priority);
      reference.insert(priority);
    } else {
      ASSERT_EQ(queue.Pop(), *reference.begin()) << "step " << step;
      reference.erase(reference.begin());
    }
    ASSERT_EQ(queue.Count(), static_cast<int>(reference.size()));
  }
}

TEST(PathfindPriorityQueue, PoppingTheLastItemLeavesItEmpty) {
  PriorityQueue<int> queue;
  queue.Push(7, 3);
  EXPECT_EQ(queue.Pop(), 7);
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_EQ(queue.Pop(), 0);  // nothing left: a default value, not a crash
  queue.Push(1, 1);
  queue.Push(2, 2);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
}

// The node table keeps its slots between searches; a cleared table must forget every entry,
// and growing must keep the ones it holds.
TEST(PathfindPositionTable, FindsWhatWasSetAndForgetsItOnClear) {
  PositionTable<int> table;
  EXPECT_EQ(table.Find({0, 0}), nullptr);
  std::vector<Position> keys;
  for (int i = 0; i < 3000; ++i) keys.push_back({i - 1500, (i * 7) % 13 - 6});
  keys.push_back(Position::none);
  keys.push_back({INT32_MIN, INT32_MIN});
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < keys.size(); ++i) table.Set(keys[i], static_cast<int>(i) + round);
    table.Set(keys[5], -1);  // replaces, does not add
    ASSERT_EQ(table.Count(), static_cast<int>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) {
      const int* found = table.Find(keys[i]);
      ASSERT_NE(found, nullptr) << keys[i].x << "," << keys[i].y;
      EXPECT_EQ(*found, i == 5 ? -1 : static_cast<int>(i) + round);
    }
    EXPECT_EQ(table.Find({5000, 0}), nullptr);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    for (const Position& k : keys) ASSERT_EQ(table.Find(k), nullptr);
  }
}
