#pragma once
// The "Achievements" page: every achievement of the game, earned or not, with its icon, its
// name and how to get it, a few to a page. Left and right (the pad's stick, the shoulder
// buttons) turn the pages, and so do the two arrows under a click; cancel (Escape, pad B), the
// close button or a click beside the card closes it. It is a view: shown, it takes the input
// focus from its parent node, and hidden it gives it back and tells the parent it has finished.
#include <functional>
#include <string>
#include <vector>

#include "input/i_input_manager.h"
#include "input/input_action.h"
#include "ui/view.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class AchievementsView : public View {
 public:
  // One line of the list, made by the scene builder.
  struct Row {
    engine::Node* node = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* lock = nullptr;  // over the icon while not earned
    engine::ui::Text* name = nullptr;
    engine::ui::Text* howTo = nullptr;
  };

  std::vector<Row> rows;  // as many as a page shows
  engine::ui::Text* pageText = nullptr;
  engine::ui::Text* countText = nullptr;
  Zuvo::IInputManager<InputAction>* inputs = nullptr;
  // Runs after the page has closed (besides telling the parent node).
  std::function<void()> onClosed;

  // Shows the page on its first page, the focus taken from `parent` (which may be null) and
  // given back when it closes.
  void Open(Zuvo::INode* parent);
  void Close();
  void SetPage(int page);
  int Page() const { return _page; }
  int PageCount() const;
  // The achievement shown on row `row` of the current page, empty past the end of the list.
  std::string IdAt(int row) const;

 protected:
  void OnSetVisible(bool visible) override;
  void Update() override;

 private:
  void Refresh();
  int _page = 0;
  bool _openedThisFrame = false;
};
