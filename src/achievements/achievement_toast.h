#pragma once
// The small notice that an achievement was just earned: a pixel-art card with the
// achievement's icon and name that slides down from the top of the screen, stays a few seconds
// and slides away. Several unlocks at once show one after another. It sits over every screen
// (the global scene) and never takes the input focus: it is not a view, nothing in it is a
// ray target, and it reads no input.
#include <deque>
#include <string>

#include "achievements/achievements.h"
#include "engine/component.h"

namespace engine::ui {
class Image;
class Text;
class RectTransform;
}  // namespace engine::ui

// What the toast shows when: the queue of unlocks and where the current one is in its showing.
class AchievementToastQueue {
 public:
  static constexpr float SLIDE_SECONDS = 0.25f;
  static constexpr float HOLD_SECONDS = 3.0f;
  static constexpr float SHOW_SECONDS = SLIDE_SECONDS + HOLD_SECONDS + SLIDE_SECONDS;

  // Queues `id`, unless it is already showing or waiting.
  void Push(const std::string& id);
  // Moves time on; true when the achievement shown changed (a new one began, or the last went).
  bool Update(float dt);
  // The achievement showing, empty when none.
  const std::string& Current() const { return _current; }
  // How far the card is out: 0 hidden, 1 fully in view.
  float Shown() const;
  size_t Waiting() const { return _waiting.size(); }

 private:
  std::deque<std::string> _waiting;
  std::string _current;
  float _elapsed = 0;
};

class AchievementToast : public engine::Component {
 public:
  // Filled in by the scene builder: the card (moved by the slide), its icon and its texts.
  engine::ui::RectTransform* card = nullptr;
  engine::ui::Image* icon = nullptr;
  engine::ui::Text* nameText = nullptr;
  // The card's resting place from the top of the screen, and how far above it hides.
  float shownY = -30;
  float hiddenY = 200;

  const AchievementToastQueue& Queue() const { return _queue; }
  // Over the game's frame work, so an unlock of this frame shows on it.
  int ExecutionOrder() const override { return 500; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnUnlocked(AchievementUnlockedEvent e);
  void ShowCurrent();
  void Place();
  AchievementToastQueue _queue;
};
