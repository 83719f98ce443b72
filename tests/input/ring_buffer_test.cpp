// The ring buffer and the input history built on it.
#include <gtest/gtest.h>

#include <vector>

#include "input/input_history.h"
#include "input/ring_buffer.h"

namespace {

using Zuvo::RingBuffer;

std::vector<int> Contents(const RingBuffer<int>& b) {
  std::vector<int> out;
  for (int i = 0; i < b.Size(); ++i) out.push_back(b[i]);
  return out;
}

TEST(RingBufferTest, AFullBufferDropsTheOldest) {
  RingBuffer<int> b(3);
  EXPECT_TRUE(b.IsEmpty());
  for (int v : {1, 2, 3, 4}) b.Push(v);
  EXPECT_EQ(Contents(b), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(b.First(), 2);
  EXPECT_EQ(b.Last(), 4);
  EXPECT_EQ(b.Pop(), 2);
  EXPECT_EQ(b.PopFront(), 4);
  EXPECT_EQ(Contents(b), (std::vector<int>{3}));
  // Pushing after pops keeps the order across the wrap.
  for (int v : {5, 6, 7}) b.Push(v);
  EXPECT_EQ(Contents(b), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(b.Capacity(), 3);
}

TEST(RingBufferTest, EmptiedByPopsOrClearItStartsOver) {
  RingBuffer<int> b(2);
  b.Push(1);
  b.Push(2);
  EXPECT_EQ(b.Pop(), 1);
  EXPECT_EQ(b.Pop(), 2);
  EXPECT_TRUE(b.IsEmpty());
  // Popping an empty buffer is a caller's mistake: it gives a default item and changes nothing.
  EXPECT_EQ(b.Pop(), 0);
  EXPECT_EQ(b.PopFront(), 0);
  EXPECT_EQ(b.Size(), 0);
  b.Push(3);
  EXPECT_EQ(Contents(b), (std::vector<int>{3}));
  b.Push(4);
  b.Clear();
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(b[0], 0);  // storage zeroed
  b.Push(9);
  EXPECT_EQ(b.First(), 9);
  EXPECT_EQ(b.Last(), 9);
}

TEST(RingBufferTest, GivenStorageIsUsedOrGrownAndStartsEmpty) {
  RingBuffer<int> longEnough(std::vector<int>{7, 7, 7, 7}, 3);
  EXPECT_TRUE(longEnough.IsEmpty());
  for (int v : {1, 2, 3, 4}) longEnough.Push(v);
  EXPECT_EQ(Contents(longEnough), (std::vector<int>{2, 3, 4}));

  RingBuffer<int> tooShort(std::vector<int>{7}, 3);
  for (int v : {1, 2, 3}) tooShort.Push(v);
  EXPECT_EQ(Contents(tooShort), (std::vector<int>{1, 2, 3}));
}

TEST(RingBufferTest, ZeroCapacityHoldsNothing) {
  RingBuffer<int> b(0);
  b.Push(1);
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(b.Pop(), 0);
}

struct FinishCase {
  std::vector<int> ids;
  bool expected;
};

void PrintTo(const FinishCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.ids); }

class FinishWithTest : public ::testing::TestWithParam<FinishCase> {};

// The history holds 20 entries pushed into 16 places: 5 to 20 remain, 18, 19, 20 newest.
TEST_P(FinishWithTest, MatchesTheNewestEntriesOldestFirst) {
  InputHistory history;
  for (int id = 1; id <= 20; ++id) history.Push(id, id * 0.1f);
  EXPECT_EQ(history.FinishWith(GetParam().ids), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FinishWithTest,
    ::testing::Values(FinishCase{{}, true}, FinishCase{{20}, true}, FinishCase{{19, 20}, true},
                      FinishCase{{18, 19, 20}, true}, FinishCase{{20, 19}, false}, FinishCase{{18, 20}, false},
                      FinishCase{{19}, false},
                      FinishCase{{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, true},
                      FinishCase{{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, false}));

TEST(InputHistoryTest, ClearedHistoryMatchesOnlyTheEmptySequence) {
  InputHistory history;
  history.Push(3, 0.5f);
  EXPECT_TRUE(history.FinishWith({3}));
  history.Clear();
  EXPECT_TRUE(history.FinishWith({}));
  EXPECT_FALSE(history.FinishWith({3}));
  EXPECT_EQ(history.buffer.Capacity(), 16);
}

}  // namespace
