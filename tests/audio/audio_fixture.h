#pragma once
// A scene with one node for the component under test, the sound system in silent mode (voices
// still run on the clock), and short clips of known length.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace audio_testing {

inline std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, double seconds) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip::FromMono(
      name, std::vector<float>(static_cast<size_t>(seconds * engine::AUDIO_SAMPLE_RATE), 0.1f)));
}

class AudioTest : public ::testing::Test {
 protected:
  engine::Node* node = nullptr;
  void SetUp() override {
    engine::Audio::Init(false);
    engine::Audio::Mixer().AddGroup("Music");
    engine::Audio::Mixer().AddGroup("Sfx");
    engine::World::RegisterScene("audio-test", [this](engine::Scene& s) { node = s.CreateRoot("Audio"); });
    engine::World::LoadSceneNow("audio-test");
  }
  void TearDown() override {
    engine::World::Reset(true);
    engine::Audio::Shutdown();
  }
};

}  // namespace audio_testing
