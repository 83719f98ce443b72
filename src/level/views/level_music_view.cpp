/*
 * Shows a line of text for noteDuration seconds: ShowNote starts the countdown, or restarts it if
 * a line is already up, and Update hides the line and clears its text at zero.
 */
#include "level/views/level_music_view.h"

#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/text.h"

void LevelMusicView::ShowNote(const std::string& text) {
  _noteText = text;
  _noteLeft = noteDuration;
  if (!note) return;
  note->SetText(text);
  (noteRoot ? noteRoot : note->GetNode())->SetActive(true);
}

void LevelMusicView::Update() {
  if (_noteLeft <= 0) return;
  _noteLeft -= engine::Time::UnscaledDeltaTime();
  if (_noteLeft > 0) return;
  _noteLeft = 0;
  _noteText.clear();
  if (note) (noteRoot ? noteRoot : note->GetNode())->SetActive(false);
}
