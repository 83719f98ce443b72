#include "devtools/cheat_system.h"

#include <algorithm>

#include "engine/log.h"

bool CheatSystem::AddCheat(const std::string& sequence, std::function<void()> callback) {
  if (sequence.empty()) {
    engine::Log::Error("An empty cheat sequence would run at every key; it is not registered.");
    return false;
  }
  const auto same = [&sequence](const auto& cheat) { return cheat.first == sequence; };
  if (std::any_of(_cheats.begin(), _cheats.end(), same)) {
    engine::Log::Error("The cheat \"{0}\" is already registered.", sequence);
    return false;
  }
  _cheats.emplace_back(sequence, std::move(callback));
  return true;
}

void CheatSystem::RemoveCheat(const std::string& sequence) {
  std::erase_if(_cheats, [&sequence](const auto& cheat) { return cheat.first == sequence; });
}

bool CheatSystem::IsCheatActivated(const std::string& cheat) { return StringFinishWith(cheat); }

void CheatSystem::Update() {
  if (!_inputDelegate) return;
  const char c = _inputDelegate->ReadInput();
  if (c == '\0') return;
  _charBuffer.Push(c);
  for (const auto& [sequence, callback] : _cheats) {
    if (!StringFinishWith(sequence)) continue;
    // Copied first: the callback may remove its own cheat.
    const std::function<void()> run = callback;
    if (run) run();
    return;
  }
}

bool CheatSystem::StringFinishWith(const std::string& sequence) {
  const int length = static_cast<int>(sequence.size());
  const int size = _charBuffer.Size();
  if (length == 0 || size < length) return false;
  for (int i = length - 1; i >= 0; --i)
    if (_charBuffer[size - length + i] != sequence[static_cast<size_t>(i)]) return false;
  _charBuffer.Clear();
  return true;
}
