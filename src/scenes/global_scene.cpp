// The global scene: the game root, the screen fade, the full-screen quad, the UI event system,
// the achievements' toast and page, and in a development build the cheats and commands.
#include "core/build_kind.h"
#include "core/game.h"
#include "core/quad_fade.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/standalone_input_module.h"
#include "scenes/achievements_page.h"
#include "scenes/scenes.h"
#include "ui/fade_view.h"
#include "ui/ui_builder.h"

namespace scenes {

void BuildGlobalScene(engine::Scene& scene) {
  scene.CreateRoot("Game")->AddComponent<Game>()->makeStates = MakeGameStates;

  engine::Node* events = scene.CreateRoot("EventSystem");
  events->AddComponent<engine::ui::EventSystem>();
  events->AddComponent<engine::ui::StandaloneInputModule>();

  // The fade between states draws above everything else.
  engine::Node* fadeRoot = scene.CreateRoot("Fade");
  auto* fade = fadeRoot->AddComponent<Zuvo::FadeView>();
  engine::Node* fadeCanvas = UI::MakeCanvas(fadeRoot->CreateChild("FadeCanvas"), 10000);
  auto* fadeImage =
      UI::MakePanel(fadeCanvas, "Black", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.05f, 0.04f, 0.04f, 0});
  fadeImage->raycastTarget = false;
  fade->canvas = fadeCanvas;
  fade->image = fadeImage;
  fade->fadeDuration = 0.25f;
  fadeCanvas->SetActive(false);

  engine::Node* quadCanvas = UI::MakeCanvas(scene.CreateRoot("QuadFade"), 9000);
  auto* quadImage = UI::MakePanel(quadCanvas, "Quad", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {1, 1, 1, 0});
  quadImage->raycastTarget = false;
  quadImage->SetEnabled(false);
  quadImage->GetNode()->AddComponent<QuadFade>()->image = quadImage;

  engine::Node* achievements = scene.CreateRoot("Achievements");
  BuildAchievementToast(achievements);
  BuildAchievementsPage(achievements);

  if (core::IsDevelopmentBuild()) BuildDevelopmentTools(scene.CreateRoot("DevelopmentTools"));
}

}  // namespace scenes
