#pragma once
// Small audio files built in memory for the audio tests: WAVE files and Ogg pages.
#include <cstdint>
#include <string>

namespace engine::test {

inline void PutLe(std::string& s, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(i < 8 ? static_cast<char>((v >> (8 * i)) & 0xff) : 0);
}

// A PCM WAVE file of `frames` frames.
inline std::string Wav(int rate, int channels, int bits, int frames) {
  const int bytesPerFrame = channels * bits / 8;
  std::string s = "RIFF";
  PutLe(s, 36 + static_cast<uint64_t>(frames) * bytesPerFrame, 4);
  s += "WAVEfmt ";
  PutLe(s, 16, 4);
  PutLe(s, 1, 2);
  PutLe(s, channels, 2);
  PutLe(s, rate, 4);
  PutLe(s, static_cast<uint64_t>(rate) * bytesPerFrame, 4);
  PutLe(s, bytesPerFrame, 2);
  PutLe(s, bits, 2);
  s += "data";
  PutLe(s, static_cast<uint64_t>(frames) * bytesPerFrame, 4);
  for (int i = 0; i < frames * bytesPerFrame; ++i) s.push_back(static_cast<char>(i * 7));
  return s;
}

// One Ogg page holding `packet` (under 255 bytes) at `granule`.
inline std::string OggPage(uint64_t granule, const std::string& packet) {
  std::string s = "OggS";
  s.push_back(0);
  s.push_back(0);
  PutLe(s, granule, 8);
  PutLe(s, 1234, 4);  // stream serial
  PutLe(s, 0, 4);     // page sequence
  PutLe(s, 0, 4);     // checksum (not read)
  s.push_back(1);
  s.push_back(static_cast<char>(packet.size()));
  return s + packet;
}

inline std::string VorbisHeader(uint32_t rate) {
  std::string p = "\x01vorbis";
  PutLe(p, 0, 4);
  p.push_back(2);
  PutLe(p, rate, 4);
  PutLe(p, 0, 12);
  p.push_back(0);
  p.push_back(1);
  return p;
}

inline std::string OpusHeader(uint16_t preSkip) {
  std::string p = "OpusHead";
  p.push_back(1);
  p.push_back(2);
  PutLe(p, preSkip, 2);
  PutLe(p, 48000, 4);
  PutLe(p, 0, 3);
  return p;
}

}  // namespace engine::test
