#pragma once
// A previous/next picker over a list of values (the options' volume, language, controls...):
// the controller keeps the index and tells its listeners, the view shows the value's name and
// greys an arrow that leads nowhere when the list does not loop.
#include <functional>
#include <string>

#include "engine/event.h"

namespace UI {

class IListModel {
 public:
  virtual ~IListModel() = default;
  virtual int GetCount() const = 0;
  // A display string or a localization term.
  virtual std::string GetName(int index) const = 0;
};

// What the controller needs of a view; ListValueView is the scene's.
class IListValueView {
 public:
  virtual ~IListValueView() = default;
  virtual void SetValue(const std::string& text) = 0;
  // Greys (false) or whitens (true) the arrows; only non-looping views are asked.
  virtual void SetArrows(bool canGoPrevious, bool canGoNext) = 0;
  virtual bool Loops() const = 0;
  engine::Event<> onPrevious;
  engine::Event<> onNext;
};

class ListValueController {
 public:
  ~ListValueController();
  // Raised with the new index before the controller moves to it.
  engine::Event<int> onIndexChanged;

  // The view must outlive the controller, or be replaced (SetView(nullptr)) before it goes.
  void SetView(IListValueView* view);
  void SetModel(const IListModel* model);
  // Moves without telling the listeners (setting up from a saved value).
  void SetIndex(int index);
  int Index() const { return _currentIndex; }
  void Next();
  void Previous();
  void RefreshView();

 private:
  void MoveTo(int index);
  IListValueView* _view = nullptr;
  const IListModel* _model = nullptr;
  int _currentIndex = 0;
  engine::Event<>::Token _nextToken = 0, _previousToken = 0;
};

}  // namespace UI
