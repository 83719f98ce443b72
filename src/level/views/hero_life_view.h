#pragma once
// The hero's side of the fight: a row of hearts (two life points each), the gold in chest
// levels, and a word that rises over the hearts when a monster's hit lands or misses.
#include <array>
#include <memory>
#include <string>

#include "engine/math.h"
#include "level/combat/opponents.h"
#include "ui/view.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class HeroLifeView : public View {
 public:
  static constexpr int MAX_HEARTS = 5;

  // Filled in by the scene builder.
  engine::Node* heartsRoot = nullptr;
  std::array<engine::ui::Image*, MAX_HEARTS> hearts{};
  engine::Node* goldRoot = nullptr;
  engine::ui::Text* goldText = nullptr;
  engine::ui::Text* feedback = nullptr;
  // Where the coins a chest takes appear ("CoinLoss"), and where they fall to.
  engine::Node* coinLossAnchor = nullptr;
  engine::Node* coinLossTarget = nullptr;

  // Shows MaxLife / 2 hearts (6, 8 or 10 life points: 3, 4 or 5 hearts; any other value none).
  void SetMaxLife(int maxLife);
  void SetLife(int life);
  // Chest levels show the gold where the hearts would be.
  void ShowGoldInsteadOfLife(bool gold);
  void SetGold(int gold);
  void ShowHit(HitFeedback feedback, int damage);
  void ShowGoldLost(int gold);

  int ShownHearts() const { return _hearts; }

 protected:
  void Update() override;

 private:
  void ShowFeedback(const std::string& text, engine::Color color);
  int _hearts = 0;
  std::array<std::shared_ptr<engine::Sprite>, 3> _heartPictures;  // empty, half, full
  float _feedbackTime = 1;
  float _shakeTime = 1;  // the hearts shake for a moment when a hit lands
  engine::Vec2 _feedbackStart{0, 60};
};
