#include "options/options_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "persistence/options_fixture.h"
#include "persistence/player_prefs_save.h"
#include "scenes/scenes.h"
#include "ui/list_value_view.h"
#include "ui/menu_button.h"
#include "ui/ui_builder.h"
#include "ui/ui_fixture.h"

namespace {

using ui_testing::HostView;

// The panel as the game builds it, on a 960x540 screen (one pixel is two canvas units), over a
// host view that has the focus, with the store connected to a save in a data folder of its own.
class OptionsViewTest : public OptionsFixture {
 protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineOptions o;
    o.headless = true;
    o.width = 960;
    o.height = 540;
    ASSERT_TRUE(engine::Engine::Init(o));
    OptionsFixture::SetUp();
    engine::World::RegisterScene("Test", [](engine::Scene&) {});
    scene = engine::World::LoadSceneNow("Test");
    inputs = std::make_unique<Zuvo::InputManager<InputAction>>();
    BindGameKeys(*inputs);
    scene->CreateRoot("Inputs")->AddComponent<ui_testing::InputStep>()->inputs = inputs.get();
    events = engine::ui::CreateEventSystem(*scene);
    engine::Node* canvas = UI::MakeCanvasRoot(*scene, "Canvas", 0);
    engine::Node* hostNode = UI::MakeRect(canvas, "Host", UI::Anchors::Stretch(), {0, 0}, {0, 0});
    host = hostNode->AddComponent<HostView>();
    auto* image =
        UI::MakePanel(UI::MakeRect(hostNode, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0}), "OptionsButton",
                      UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {400, 100}, engine::Color::White());
    hostButton = image->GetNode()->AddComponent<Zuvo::MenuButton>();
    hostButton->eventID = Zuvo::ButtonID::OPTIONS;
    view = scenes::BuildOptionsView(canvas);
    view->options = &options;
    view->inputs = inputs.get();
    options.ApplyAll();
    Frame(2);
    host->SetVisible(true);
    hostButton->Select();
    Frame();
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    OptionsFixture::TearDown();
    inputs.reset();
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60);
  }
  void FrameWith(std::function<void()> feed) {
    engine::Engine::QueueInput(std::move(feed));
    Frame();
  }
  void Key(engine::KeyCode k) {
    FrameWith([k] { engine::Input::FeedKey(k, true); });
    FrameWith([k] { engine::Input::FeedKey(k, false); });
  }
  // A click at a point of the 1920x1080 reference canvas (from its centre, y up).
  void ClickCanvas(engine::Vec2 at) {
    const engine::Vec2 screen{480 + at.x / 2, 270 - at.y / 2};
    FrameWith([screen] {
      engine::Input::FeedPointerPosition(screen);
      engine::Input::FeedPointerButton(0, true);
    });
    FrameWith([] { engine::Input::FeedPointerButton(0, false); });
  }
  void OpenByKeys() {
    Key(engine::Keys::Return);  // the host's OPTIONS button
    Frame();
  }
  engine::Node* Selected() const { return events->CurrentSelectedGameObject(); }
  engine::Node* Row(OptionsView::Picker p) const { return view->lists[p]->GetNode(); }
  std::string Value(OptionsView::Picker p) const { return view->lists[p]->label->GetText(); }
  // A record of the save file's preferences, or -1000 when the file or the record is missing.
  int OnDisk(const char* key) {
    if (Bytes("save.json") == "<none>") return -1000;
    Save read = Save::FromJson(engine::Json::parse(Bytes("save.json")));
    for (const auto& e : read.GetPlayerPrefs().IntValues)
      if (e.id == key) return e.value;
    return -1000;
  }

  engine::Scene* scene = nullptr;
  std::unique_ptr<Zuvo::InputManager<InputAction>> inputs;
  engine::ui::EventSystem* events = nullptr;
  HostView* host = nullptr;
  Zuvo::MenuButton* hostButton = nullptr;
  OptionsView* view = nullptr;
};

// Canvas places of the panel's controls, as the builder lays them out.
constexpr engine::Vec2 kEffectsPrevious{40, 112};
constexpr engine::Vec2 kZenNext{480, -146};
constexpr engine::Vec2 kZenPrevious{40, -146};
constexpr engine::Vec2 kBack{0, -395};

}  // namespace

TEST_F(OptionsViewTest, OpensOverTheFocusedViewChangesAtOnceAndWritesOnlyOnLeaving) {
  OpenByKeys();
  ASSERT_TRUE(view->IsVisible());  // the Return that opened it did not also close it
  EXPECT_TRUE(view->IsInteractable());
  EXPECT_FALSE(host->IsInteractable());
  EXPECT_EQ(Selected(), Row(OptionsView::SOUND));
  EXPECT_EQ(Value(OptionsView::SOUND), "50%");
  EXPECT_EQ(Value(OptionsView::ZEN), "Off");

  Key(engine::Keys::Right);
  EXPECT_EQ(Selected(), Row(OptionsView::SOUND));  // left and right stay on the row
  EXPECT_EQ(options.SavedSoundLevel(), 6);
  EXPECT_FLOAT_EQ(engine::Audio::MasterVolume(), 0.6f);
  EXPECT_EQ(Value(OptionsView::SOUND), "60%");
  for (int i = 0; i < 5; ++i) Key(engine::Keys::Down);
  EXPECT_EQ(Selected(), Row(OptionsView::ZEN));
  Key(engine::Keys::Right);
  EXPECT_TRUE(options.IsZen());
  EXPECT_EQ(Value(OptionsView::ZEN), "On");
  EXPECT_EQ(Bytes("save.json"), "<none>");  // not before leaving

  Key(engine::Keys::Escape);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_TRUE(host->IsInteractable());
  EXPECT_EQ(host->finished, std::vector<Zuvo::INode*>{view});
  EXPECT_EQ(OnDisk(Options::PlayerPref_Options_Sound), 6);
  EXPECT_EQ(OnDisk(Options::PlayerPref_Options_Zen), 1);
  // Closed, the panel hears no keys: Right changes nothing.
  Key(engine::Keys::Right);
  EXPECT_EQ(options.SavedSoundLevel(), 6);
}

TEST_F(OptionsViewTest, CancelConfirmAndTheBackButtonEachLeaveAndWrite) {
  struct Case {
    const char* how;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"Escape", [this] { Key(engine::Keys::Escape); }},
      {"Return", [this] { Key(engine::Keys::Return); }},
      {"click Back", [this] { ClickCanvas(kBack); }},
  };
  int level = 0;
  for (const Case& c : cases) {
    view->Open();
    Frame();
    ASSERT_TRUE(view->IsVisible()) << c.how;
    ++level;
    options.SetEffectsLevel(level);
    EXPECT_NE(OnDisk(Options::PlayerPref_Options_Effects), level) << c.how;
    c.leave();
    EXPECT_FALSE(view->IsVisible()) << c.how;
    EXPECT_EQ(OnDisk(Options::PlayerPref_Options_Effects), level) << c.how;
  }
  EXPECT_EQ(host->finished.size(), 3u);
}

TEST_F(OptionsViewTest, APickerStoresAndAppliesItsValueBeforeItShowsIt) {
  OpenByKeys();
  struct Heard {
    int index, stored;
    float groupVolume;
    std::string shown;
  };
  std::vector<Heard> heard;
  view->Controller(OptionsView::EFFECTS).onIndexChanged.Subscribe([&](int index) {
    heard.push_back({index, options.EffectsLevel(), engine::Audio::Mixer().GroupVolume(Options::EFFECTS_GROUP),
                     Value(OptionsView::EFFECTS)});
  });
  Key(engine::Keys::Down);
  Key(engine::Keys::Down);
  Key(engine::Keys::Left);
  // The panel's own listener ran first: stored and applied; the row still shows the old value.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].index, 9);
  EXPECT_EQ(heard[0].stored, 9);
  EXPECT_FLOAT_EQ(heard[0].groupVolume, 0.9f);
  EXPECT_EQ(heard[0].shown, "100%");
  EXPECT_EQ(Value(OptionsView::EFFECTS), "90%");
  Key(engine::Keys::Right);
  Key(engine::Keys::Right);  // 100% is the end of the list: nothing more is told
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(options.EffectsLevel(), 10);
}

TEST_F(OptionsViewTest, TheMouseAloneChangesValuesAndLeaves) {
  view->Open();
  Frame();
  ClickCanvas(kEffectsPrevious);
  ClickCanvas(kEffectsPrevious);
  EXPECT_EQ(options.EffectsLevel(), 8);
  EXPECT_EQ(Value(OptionsView::EFFECTS), "80%");
  EXPECT_EQ(Selected(), Row(OptionsView::EFFECTS));  // a click on an arrow selects its row
  ClickCanvas(kZenPrevious);                         // at the start of the list: nothing
  EXPECT_FALSE(options.IsZen());
  ClickCanvas(kZenNext);
  EXPECT_TRUE(options.IsZen());
  EXPECT_EQ(OnDisk(Options::PlayerPref_Options_Zen), -1000);
  // A click beside the controls drops the selection; the panel takes it back for the keys.
  ClickCanvas({-900, 500});
  Frame();
  EXPECT_EQ(Selected(), Row(OptionsView::ZEN));
  ClickCanvas(kBack);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_EQ(OnDisk(Options::PlayerPref_Options_Zen), 1);
  EXPECT_EQ(OnDisk(Options::PlayerPref_Options_Effects), 8);
}

TEST_F(OptionsViewTest, LanguagesShowTheirOwnNamesAndAChoiceRelabelsThePanelAtOnce) {
  EXPECT_EQ(view->Model(OptionsView::LANGUAGE).names, (std::vector<std::string>{"English", "Français"}));
  EXPECT_EQ(view->GetLanguageIndex("FRENCH"), 1);
  EXPECT_EQ(view->GetLanguageIndex("klingon"), 0);
  OpenByKeys();
  EXPECT_EQ(Value(OptionsView::LANGUAGE), "English");
  for (int i = 0; i < 3; ++i) Key(engine::Keys::Down);
  Key(engine::Keys::Right);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "french");
  EXPECT_EQ(Value(OptionsView::LANGUAGE), "Français");
  EXPECT_EQ(Value(OptionsView::ZEN), "Non");  // terms follow the language without reopening
  EXPECT_EQ(view->okButton->GetNode()->GetComponentInChildren<engine::ui::Text>()->GetText(), "Retour");
  EXPECT_EQ(PlayerPrefsSave::GetString(Options::PlayerPref_Options_Lang), "french");
}

TEST_F(OptionsViewTest, OpeningShowsTheStoredValuesEvenInAnotherLetterCase) {
  PlayerPrefsSave::SetInt(Options::PlayerPref_Options_Sound, 2);
  PlayerPrefsSave::SetInt(Options::PlayerPref_Options_AutoFill, 1);
  PlayerPrefsSave::SetInt(Options::PlayerPref_Options_Controls, Options::OPTIONS_CONTROLS_PAD);
  PlayerPrefsSave::SetString(Options::PlayerPref_Options_Lang, "FRENCH");
  view->Open();
  Frame();
  EXPECT_EQ(Value(OptionsView::SOUND), "20%");
  EXPECT_EQ(Value(OptionsView::AUTOFILL), "On");
  EXPECT_EQ(view->lists[OptionsView::CONTROLS]->LocalizedTerm(), "CONTROLS_PAD_PHONE");
  EXPECT_EQ(Value(OptionsView::LANGUAGE), "Français");
  EXPECT_EQ(view->Controller(OptionsView::LANGUAGE).Index(), 1);
}
