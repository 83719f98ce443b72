// A prompt naming keys follows the device in use: the keyboard's words until the pad is touched,
// the pad's from that frame on, and the keyboard's again as soon as a key goes down.
#include <gtest/gtest.h>

#include "engine/localization/localization.h"
#include "engine/localization/localize.h"
#include "engine/node.h"
#include "engine/paths.h"
#include "engine/ui/text.h"
#include "ui/device_prompt.h"
#include "ui/ui_builder.h"
#include "ui_fixture.h"

namespace {

class DevicePromptTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
    engine::Localization::Init("english");
    DevicePrompt::LinkInputs(inputs.get());
  }
  void TearDown() override {
    DevicePrompt::LinkInputs(nullptr);
    engine::Localization::Reset();
    UiTest::TearDown();
  }
};

TEST_F(DevicePromptTest, TheShownWordsSwitchWithTheDevice) {
  engine::ui::Text* text =
      UI::MakeTermText(canvas->GetNode(), "Prompt", "level_won_prompt", 30, engine::Color::White(),
                       engine::ui::TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {800, 60});
  FollowDevice(text->GetNode(), "level_won_prompt");
  const std::string keys = engine::Localization::Translate("level_won_prompt");
  const std::string pad = engine::Localization::Translate("level_won_prompt_pad");
  ASSERT_NE(keys, pad);
  Frame();
  EXPECT_EQ(text->GetText(), keys);
  FrameWith([] { engine::Input::FeedPadButton(engine::PadButtons::A, true); });
  EXPECT_EQ(text->GetText(), pad);
  FrameWith([] { engine::Input::FeedPadButton(engine::PadButtons::A, false); });
  EXPECT_EQ(text->GetText(), pad);  // a pad at rest is still the device in use
  Key(engine::Keys::Left);
  EXPECT_EQ(text->GetText(), keys);
  // The panel's words change; the device's choice stays.
  auto* prompt = text->GetNode()->GetComponent<DevicePrompt>();
  prompt->SetTerms("level_lost_prompt", "level_lost_prompt_pad");
  EXPECT_EQ(text->GetText(), engine::Localization::Translate("level_lost_prompt"));
}

// On a touch screen the prompt says what to tap where the languages have words for it, and
// keeps the keyboard's where they have none.
TEST_F(DevicePromptTest, OnATouchScreenThePromptSaysWhatToTap) {
  Zuvo::InputDeviceUse deviceUse;
  DevicePrompt::LinkDeviceUse(&deviceUse);
  auto prompt = [&](const char* name, const char* term) {
    engine::ui::Text* text =
        UI::MakeTermText(canvas->GetNode(), name, term, 30, engine::Color::White(),
                         engine::ui::TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {800, 60});
    FollowDevice(text->GetNode(), term);
    return text;
  };
  engine::ui::Text* won = prompt("Won", "level_won_prompt");
  engine::ui::Text* title = prompt("Title", "level_won");  // no touch words: the keyboard's stay
  Frame();
  EXPECT_EQ(won->GetText(), engine::Localization::Translate("level_won_prompt"));
  deviceUse.Set(Zuvo::InputDevice::Touch);
  Frame();
  EXPECT_EQ(won->GetText(), engine::Localization::Translate("level_won_prompt_touch"));
  EXPECT_EQ(title->GetText(), engine::Localization::Translate("level_won"));
  deviceUse.Set(Zuvo::InputDevice::MouseKeyboard);
  Frame();
  EXPECT_EQ(won->GetText(), engine::Localization::Translate("level_won_prompt"));
  DevicePrompt::LinkDeviceUse(nullptr);
}

// A pad's or a touch screen's prompt that read like the keyboard's would name keys the player is not holding.
TEST_F(DevicePromptTest, EveryPadPromptSaysSomethingElseThanTheKeyboardsInEveryLanguage) {
  for (const std::string& language : engine::Localization::Languages()) {
    engine::Localization::SetLanguage(language);
    for (const char* term : {"level_won_prompt", "level_lost_prompt", "inventory_use", "shop_hint", "ACHIEVEMENTS_HINT",
                             "intro_choose_hero_hint"}) {
      for (const char* device : {"_pad", "_touch"}) {
        const std::string other = std::string(term) + device;
        EXPECT_NE(engine::Localization::Translate(other), engine::Localization::Translate(term))
            << language << " " << other;
      }
    }
  }
}

}  // namespace
