#pragma once
// The scene side of a previous/next picker: a selectable row with two arrows and the value's
// name. The arrows (clicks) and the left and right moves while the row is selected raise
// onPrevious and onNext, which its ListValueController follows; up and down leave the row as
// usual. The name is shown as it is, or, with `localize`, as a term through the localization
// component on the label.
#include <string>

#include "toolkit/node_handle.h"
#include "ui/list_value_controller.h"
#include "ui/zuvo_selectable.h"

class Clickable;

namespace engine {
class Localize;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace UI {

class ListValueView : public Zuvo::ZuvoSelectable, public IListValueView {
 public:
  static constexpr engine::Color ARROW_GREY{0.5f, 0.5f, 0.5f, 1};

  Clickable* previousClickable = nullptr;
  Clickable* nextClickable = nullptr;
  engine::ui::Text* label = nullptr;
  engine::ui::Text* labelText = nullptr;
  bool loop = false;
  bool localize = false;
  // Taken from the label's node when the view starts, if `localize` is set.
  engine::Localize* localizeCpnt = nullptr;

  // IListValueView
  void SetValue(const std::string& text) override;
  void SetArrows(bool canGoPrevious, bool canGoNext) override;
  bool Loops() const override { return loop; }

  // Sets the term again (the language may have changed while the view was away).
  void RefreshLocalizedText();
  const std::string& LocalizedTerm() const { return _localizedTerm; }

  void OnMove(engine::ui::AxisEventData& e) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct ArrowLink {
    Clickable* arrow = nullptr;
    Zuvo::NodeHandle node;  // an arrow destroyed first is never touched
    engine::Event<>::Token token = 0;
  };
  ArrowLink Link(Clickable* arrow, bool next);
  void ArrowClicked(bool next);
  ArrowLink _previousLink, _nextLink;
  std::string _localizedTerm;
};

}  // namespace UI
