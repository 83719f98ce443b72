#pragma once
// The level's effect templates (coins, hit bursts, the boss's blast), registered with an effects
// manager on the HUD whose copies are made at every level load, so that play makes none.

class FxManager;
class SpriteGridView;
namespace engine {
class Node;
}

namespace scenes {

FxManager* BuildLevelFx(engine::Node* hud, SpriteGridView* grid);

}  // namespace scenes
