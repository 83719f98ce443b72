#pragma once
// A data folder for the save, a content folder with two languages, silent audio, and a save
// in memory with the preference store connected to it, as the game has them once it has loaded.
#include <gtest/gtest.h>

#include <string>

#include "base/static_state.h"
#include "engine/audio/audio.h"
#include "engine/localization/localization.h"
#include "engine/paths.h"
#include "persistence/options.h"
#include "persistence/save.h"
#include "save_folder.h"

class OptionsFixture : public SaveFolder {
 protected:
  void SetUp() override {
    SaveFolder::SetUp();
    content = dir + "-content";
    std::filesystem::remove_all(content);
    WriteLanguage("english", "English",
                  R"({"options_title": "Options", "options_back": "Back", "OFF": "Off", "ON": "On",
                      "pause_options": "Options"})");
    WriteLanguage("french", "Français",
                  R"({"options_title": "Réglages", "options_back": "Retour", "OFF": "Non", "ON": "Oui"})");
    engine::Paths::SetContentRoot(content);
    engine::Localization::Reset();
    engine::Localization::Init("english");
    engine::Audio::Init(false);
    Options::Connect(save);
  }
  void TearDown() override {
    engine::Audio::Shutdown();
    base::StaticState::ResetAll();
    std::filesystem::remove_all(content);
    SaveFolder::TearDown();
  }
  void WriteLanguage(const std::string& name, const std::string& display, const std::string& terms) const {
    ASSERT_TRUE(engine::WriteWholeFileAtomic(
        content + "/Localization/" + name + ".json",
        R"({"language": ")" + name + R"(", "name": ")" + display + R"(", "terms": )" + terms + "}"));
  }

  std::string content;
  Save save;
  Options options;
};
