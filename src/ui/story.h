#pragma once
// Plays a dialog page by page: which line is current, its translated text and speaker, and on
// which side the speaker's portrait stands. Nothing to show (no dialog, an empty one, or before
// Begin) reads as empty text on the left, and the first Next ends it.
#include <string>

#include "ui/dialog_data.h"

class Story {
 public:
  // Keeps `dialog` (not copied: it must outlive the playing) and shows its first part.
  void Begin(const DialogData* dialog);
  // Goes on to the next part; false when there is none (the dialog is over).
  bool Next();

  // The current line translated, white space trimmed; empty when no language has the term.
  std::string GetText() const;
  // The speaker's translated name, or empty.
  std::string GetName() const;
  std::string GetSound() const;
  std::string GetPortrait() const;
  bool IsPortraitLeft() const;
  int CurrentPart() const { return _currentPart; }

 private:
  const DialogPartData* Current() const;
  int _currentPart = -1;
  const DialogData* _dialog = nullptr;
};
