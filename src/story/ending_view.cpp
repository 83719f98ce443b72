/*
 * Turns the sequence's onFinished into one EndingFinishedEvent per showing.
 */
#include "story/ending_view.h"

#include "story/story_sequence.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"

void EndingView::Start() {
  View::Start();
  if (sequence) _token = sequence->onFinished.Subscribe([this] { Finish(); });
}

void EndingView::OnDestroy() {
  if (sequence && _token) sequence->onFinished.Unsubscribe(_token);
  View::OnDestroy();
}

void EndingView::OnSetVisible(bool visible) {
  if (visible) _finished = false;
}

void EndingView::Finish() {
  if (_finished) return;
  // Set before sending, so a listener that leads back into Finish sends nothing more.
  _finished = true;
  Zuvo::EventDispatcher::Global().Send(EndingFinishedEvent{});
}
