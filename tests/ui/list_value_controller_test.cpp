#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/list_value_controller.h"

namespace {
struct Names : UI::IListModel {
  std::vector<std::string> names{"low", "mid", "high"};
  int GetCount() const override { return static_cast<int>(names.size()); }
  std::string GetName(int i) const override { return names[static_cast<size_t>(i)]; }
};

struct FakeView : UI::IListValueView {
  bool loop = false;
  std::string value;
  bool previous = true, next = true;
  void SetValue(const std::string& text) override { value = text; }
  void SetArrows(bool canGoPrevious, bool canGoNext) override { previous = canGoPrevious, next = canGoNext; }
  bool Loops() const override { return loop; }
};
}  // namespace

TEST(ListValueController, ListenersHearTheNewIndexBeforeTheControllerMovesToIt) {
  Names model;
  FakeView view;
  view.loop = true;
  UI::ListValueController c;
  c.SetModel(&model);
  c.SetView(&view);
  c.SetIndex(2);  // silently
  std::vector<std::string> heard;
  c.onIndexChanged.Subscribe(
      [&](int i) { heard.push_back(std::to_string(i) + " while at " + std::to_string(c.Index())); });
  view.onNext.Invoke();  // the view's arrow reaches the controller
  EXPECT_EQ(heard, (std::vector<std::string>{"0 while at 2"}));
  EXPECT_EQ(c.Index(), 0);
  EXPECT_EQ(view.value, "low");
  view.onPrevious.Invoke();
  EXPECT_EQ(c.Index(), 2);
  EXPECT_EQ(heard.back(), "2 while at 0");
}

TEST(ListValueController, AListThatDoesNotLoopStopsAtItsEndsAndGreysTheArrow) {
  Names model, empty;
  empty.names.clear();
  FakeView view, other;  // views outlive the controller that listens to them
  UI::ListValueController c;
  c.SetModel(&model);
  c.SetView(&view);
  int raised = 0;
  c.onIndexChanged.Subscribe([&](int) { ++raised; });
  EXPECT_FALSE(view.previous);
  c.Previous();
  EXPECT_EQ(raised, 0);
  c.Next();
  c.Next();
  EXPECT_EQ(c.Index(), 2);
  EXPECT_FALSE(view.next);
  EXPECT_TRUE(view.previous);
  c.Next();  // at the end: nothing happens, nothing is raised
  EXPECT_EQ(c.Index(), 2);
  EXPECT_EQ(raised, 2);
  // A view replaced no longer drives the controller.
  c.SetView(&other);
  view.onPrevious.Invoke();
  EXPECT_EQ(c.Index(), 2);
  other.onPrevious.Invoke();
  EXPECT_EQ(c.Index(), 1);
  // An empty list goes nowhere.
  c.SetModel(&empty);
  c.Next();
  c.Previous();
  EXPECT_EQ(c.Index(), 1);
}
