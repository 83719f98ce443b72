// The global scene: the game root, the screen fade, the full-screen quad, the UI event system,
// the music and the sound events, the achievements' toast and page, and in a development build
// the cheats and commands.
#include "audio/audio_event_manager.h"
#include "audio/audio_source_pool.h"
#include "audio/music_manager.h"
#include "core/build_kind.h"
#include "core/game.h"
#include "core/quad_fade.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "input/desktop_input_module.h"
#include "scenes/achievements_page.h"
#include "scenes/scenes.h"
#include "ui/fade_view.h"
#include "ui/ui_builder.h"

namespace scenes {

void BuildGlobalScene(engine::Scene& scene) {
  Game* game = scene.CreateRoot("Game")->AddComponent<Game>();
  game->makeStates = MakeGameStates;

  // The music (with the mixer and its snapshots) and the sound events, read from content.
  scene.CreateRoot("MusicManager")->AddComponent<Zuvo::MusicManager>();
  engine::Node* sounds = scene.CreateRoot("AudioEventManager");
  auto* pool = sounds->AddComponent<Zuvo::AudioSourcePool>();
  sounds->AddComponent<Zuvo::AudioEventManager>()->audioSourcePool = pool;

  // The UI reads submit and cancel from the game's actions; the root makes its input manager
  // when it starts, after this scene is built.
  engine::Node* events = scene.CreateRoot("EventSystem");
  events->AddComponent<engine::ui::EventSystem>();
  events->AddComponent<DesktopInputModule>()->inputManager = [game] { return game->inputs; };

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
