#include "engine/localization/localize.h"

#include "engine/localization/localization.h"
#include "engine/node.h"

namespace engine {

Localize::~Localize() {
  if (_subscription) Localization::onLanguageChanged.Unsubscribe(_subscription);
}

void Localize::SetTerm(std::string term) {
  _term = std::move(term);
  Refresh();
}

void Localize::SetTarget(std::function<void(const std::string&)> target) {
  _target = std::move(target);
  Refresh();
}

void Localize::Refresh() {
  if (_term.empty()) return;
  _text = Localization::Translate(_term);
  if (_target) {
    _target(_text);
  } else if (Node* node = GetNode()) {
    if (auto* text = node->GetComponent<ITextTarget>()) text->SetLocalizedText(_text);
  }
}

void Localize::OnEnable() {
  _subscription = Localization::onLanguageChanged.Subscribe([this](const std::string&) { Refresh(); });
  Refresh();  // the language may have changed while this was disabled
}

void Localize::OnDisable() {
  Localization::onLanguageChanged.Unsubscribe(_subscription);
  _subscription = 0;
}

}  // namespace engine
