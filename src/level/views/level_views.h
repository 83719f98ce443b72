#pragma once
// The level scene's own views: the biome background, the level name, the pause menu and the
// outcome panel shown at a win or a loss.
#include <memory>
#include <string>

#include "ui/view.h"

namespace engine {
class Sprite;
class SpriteRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The biome's picture behind the grid, scaled to cover the screen.
class LevelBackgroundView : public View {
 public:
  engine::SpriteRenderer* renderer = nullptr;
  // World units the picture reaches past every edge of the view: more than the camera's hit
  // shake ever moves, so a shake never shows the screen's edge.
  float margin = 0.25f;
  void SetBackground(const std::string& spritePath);

 protected:
  void LateUpdate() override;
};

// The level's name at the top of the screen.
class LevelNameView : public View {
 public:
  engine::ui::Text* text = nullptr;
  // Shows the translation of the lower-cased name (the level's term).
  void SetLevelName(const std::string& levelName);
  // Shows `title` as it is (a player's own puzzle has no term).
  void SetText(const std::string& title);
};

// Resume, retry, back to the map, options, quit to the title. Cancel resumes. Starting again and
// quitting ask first, on a second card whose first answer keeps the level. The options panel
// opens over it and, when it closes, gives the selection back to the Options button.
class LevelPauseView : public View {
 public:
  engine::Node* menuCard = nullptr;
  engine::Node* questionCard = nullptr;
  engine::ui::Text* questionText = nullptr;
  // The Options and How to play buttons' places among the menu card's buttons.
  int optionsButtonIndex = -1;
  int tutorialButtonIndex = -1;
  // How to play, shown over the menu as its child.
  View* tutorialView = nullptr;

  // Before the game's frame work, so the Escape that opens the menu does not also close it.
  int ExecutionOrder() const override { return -2000; }

  void Ask(const std::string& question);
  void CloseQuestion();
  bool IsAsking() const;
  // Shows how to play over the menu; closing it comes back to its button.
  void OpenTutorial();
  // A panel opened over the menu (how to play, the options) has closed.
  void ChildFinished(Zuvo::INode* child) override;

 protected:
  void Update() override;

 private:
  engine::Node* _selectFirstOf = nullptr;  // the card whose button takes the selection next frame
  int _selectIndex = 0;                    // and which of its buttons
};

// "Wait" hides it, "Win" shows the solved picture, "Loose" the defeat. The player may go on
// once the panel has been shown for a moment.
class LevelOutcomeView : public View {
 public:
  engine::ui::Image* picture = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Text* prompt = nullptr;
  engine::ui::Text* stats = nullptr;    // time, mistakes and rank of a won level
  engine::ui::Text* gold = nullptr;     // the gold the level paid, counted up
  engine::Node* winButtons = nullptr;   // go on
  engine::Node* lossButtons = nullptr;  // try again, back to the map
  engine::ui::Text* lossLine = nullptr;
  float continueDelay = 0.8f;
  static constexpr float GOLD_COUNT_TIME = 1.0f;

  // What the win panel tells: the play's time in seconds, its mistakes, its rank letter and
  // the gold it paid (counted up from 0; none shown below 0).
  void SetResult(float seconds, int mistakes, const std::string& rank, int goldPaid);

  void Play(const std::string& state);
  const std::string& CurrentStateName() const { return _state; }
  bool AllowsContinue() const { return _state != "Wait" && _shownFor >= continueDelay; }
  void SetPicture(const std::string& picturePath);
  void SetPicture(std::shared_ptr<engine::Sprite> sprite);

 protected:
  void Update() override;

 private:
  std::string _state = "Wait";
  float _shownFor = 0;
  int _goldPaid = -1;
  int _goldShown = -1;
};
