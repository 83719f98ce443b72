#pragma once
// The scene builders: what each scene of the game is made of. A builder is our equivalent of a
// scene saved by an editor; prefabs are named builders too.
#include <functional>

class Game;
class OptionsView;

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace scenes {

// Registers "Boot", "GLOBAL", "Title", "Map", "Level", "Intro", "Ending" and the prefabs.
void RegisterAll();
// Loads the start-up scene, whose Boot component starts the game. `onTitleShown` runs once, in
// the first frame that shows the title.
void StartBoot(std::function<void()> onTitleShown);

// Makes the five states and registers them with the game root.
void MakeGameStates(Game& game);

void BuildBootScene(engine::Scene& scene);
void BuildGlobalScene(engine::Scene& scene);
void BuildTitleScene(engine::Scene& scene);
void BuildMapScene(engine::Scene& scene);
void BuildLevelScene(engine::Scene& scene);
void BuildIntroScene(engine::Scene& scene);
void BuildEndingScene(engine::Scene& scene);
// The options panel, hidden, as the last child of `canvas` (so it draws over the rest of it).
// It opens itself on the scene's OPTIONS menu button, or by OptionsView::Open.
OptionsView* BuildOptionsView(engine::Node* canvas);
// The development build's cheat listener and command list, under `root` (the global scene's).
void BuildDevelopmentTools(engine::Node* root);
// The level's main content, copied at every level load.
engine::Node* BuildLevelMainContent(engine::Node* parent);

}  // namespace scenes
