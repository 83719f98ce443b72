#include "ui/list_value_controller.h"

namespace UI {

ListValueController::~ListValueController() { SetView(nullptr); }

void ListValueController::SetView(IListValueView* view) {
  if (_view) {
    _view->onNext.Unsubscribe(_nextToken);
    _view->onPrevious.Unsubscribe(_previousToken);
  }
  _view = view;
  if (!_view) return;
  _nextToken = _view->onNext.Subscribe([this] { Next(); });
  _previousToken = _view->onPrevious.Subscribe([this] { Previous(); });
  RefreshView();
}

void ListValueController::SetModel(const IListModel* model) {
  _model = model;
  RefreshView();
}

void ListValueController::SetIndex(int index) {
  _currentIndex = index;
  RefreshView();
}

void ListValueController::Next() {
  const int count = _model ? _model->GetCount() : 0;
  if (count <= 0) return;  // an empty list has nowhere to go
  const bool loops = _view && _view->Loops();
  if (!loops && _currentIndex >= count - 1) return;
  MoveTo(_currentIndex >= count - 1 ? 0 : _currentIndex + 1);
}

void ListValueController::Previous() {
  const int count = _model ? _model->GetCount() : 0;
  if (count <= 0) return;
  const bool loops = _view && _view->Loops();
  if (!loops && _currentIndex <= 0) return;
  MoveTo(_currentIndex <= 0 ? count - 1 : _currentIndex - 1);
}

void ListValueController::MoveTo(int index) {
  // Listeners hear of the new index while the controller still shows the old one.
  onIndexChanged.Invoke(index);
  _currentIndex = index;
  RefreshView();
}

void ListValueController::RefreshView() {
  if (!_view || !_model) return;
  const int count = _model->GetCount();
  if (_currentIndex < 0 || _currentIndex >= count) return;  // nothing to name
  _view->SetValue(_model->GetName(_currentIndex));
  if (!_view->Loops()) _view->SetArrows(_currentIndex > 0, _currentIndex < count - 1);
}

}  // namespace UI
