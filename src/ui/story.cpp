#include "ui/story.h"

#include "engine/localization/localization.h"

namespace {
std::string Trimmed(const std::string& s) {
  const char* blanks = " \t\r\n\v\f";
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}
}  // namespace

void Story::Begin(const DialogData* dialog) {
  _dialog = dialog;
  _currentPart = dialog && !dialog->parts.empty() ? 0 : -1;
}

bool Story::Next() {
  if (!_dialog || _currentPart >= static_cast<int>(_dialog->parts.size()) - 1) return false;
  ++_currentPart;
  return true;
}

const DialogPartData* Story::Current() const {
  if (!_dialog || _currentPart < 0 || _currentPart >= static_cast<int>(_dialog->parts.size())) return nullptr;
  return &_dialog->parts[static_cast<size_t>(_currentPart)];
}

std::string Story::GetText() const {
  const DialogPartData* part = Current();
  if (!part) return "";
  // Translate falls back to the term itself, which is no line to show a player.
  if (!engine::Localization::HasTerm(part->textID) && !engine::Localization::HasTerm(part->textID, "english"))
    return "";
  return Trimmed(engine::Localization::Translate(part->textID));
}

std::string Story::GetName() const {
  const DialogPartData* part = Current();
  return part && part->charaNameID ? engine::Localization::Translate(*part->charaNameID) : "";
}

std::string Story::GetSound() const {
  const DialogPartData* part = Current();
  return part ? part->sound : "";
}

std::string Story::GetPortrait() const {
  const DialogPartData* part = Current();
  return part ? part->portrait : "";
}

bool Story::IsPortraitLeft() const {
  const DialogPartData* part = Current();
  return part ? part->IsLeft() : true;
}
