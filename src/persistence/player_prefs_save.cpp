#include "persistence/player_prefs_save.h"

#include <algorithm>

#include "base/static_state.h"

namespace {
struct Store {
  PlayerPrefsSave::DataGetter data;
  PlayerPrefsSave::SaveCallback save;
};
Store& S() {
  static Store s;
  return s;
}

template <class V>
PlayerPrefsSaveData::Entry<V>* FindFirst(std::vector<PlayerPrefsSaveData::Entry<V>>& list, const std::string& key) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.id == key; });
  return it == list.end() ? nullptr : &*it;
}

template <class V>
V Get(std::vector<PlayerPrefsSaveData::Entry<V>>& list, const std::string& key, const V& defaultValue) {
  const auto* e = FindFirst(list, key);
  return e ? e->value : defaultValue;
}

template <class V>
void Set(std::vector<PlayerPrefsSaveData::Entry<V>>& list, const std::string& key, const V& value) {
  if (auto* e = FindFirst(list, key)) {
    e->value = value;
  } else {
    list.push_back({key, value});
  }
}

template <class V>
void EraseFirst(std::vector<PlayerPrefsSaveData::Entry<V>>& list, const std::string& key) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.id == key; });
  if (it != list.end()) list.erase(it);
}
}  // namespace

void PlayerPrefsSave::Init(DataGetter dataGetter, SaveCallback saveCallback) {
  S().data = std::move(dataGetter);
  S().save = std::move(saveCallback);
}

bool PlayerPrefsSave::IsInitialized() { return S().data && S().save; }

int PlayerPrefsSave::GetInt(const std::string& key, int defaultValue) {
  return IsInitialized() ? Get(S().data().IntValues, key, defaultValue) : defaultValue;
}

float PlayerPrefsSave::GetFloat(const std::string& key, float defaultValue) {
  return IsInitialized() ? Get(S().data().FloatValues, key, defaultValue) : defaultValue;
}

std::string PlayerPrefsSave::GetString(const std::string& key, const std::string& defaultValue) {
  return IsInitialized() ? Get(S().data().StringValues, key, defaultValue) : defaultValue;
}

void PlayerPrefsSave::SetInt(const std::string& key, int value) {
  if (IsInitialized()) Set(S().data().IntValues, key, value);
}

void PlayerPrefsSave::SetFloat(const std::string& key, float value) {
  if (IsInitialized()) Set(S().data().FloatValues, key, value);
}

void PlayerPrefsSave::SetString(const std::string& key, const std::string& value) {
  if (IsInitialized()) Set(S().data().StringValues, key, value);
}

bool PlayerPrefsSave::HasKey(const std::string& key) {
  if (!IsInitialized()) return false;
  PlayerPrefsSaveData& d = S().data();
  return FindFirst(d.BoolValues, key) || FindFirst(d.IntValues, key) || FindFirst(d.FloatValues, key) ||
         FindFirst(d.StringValues, key);
}

void PlayerPrefsSave::DeleteKey(const std::string& key) {
  if (!IsInitialized()) return;
  PlayerPrefsSaveData& d = S().data();
  EraseFirst(d.BoolValues, key);
  EraseFirst(d.IntValues, key);
  EraseFirst(d.FloatValues, key);
  EraseFirst(d.StringValues, key);
}

void PlayerPrefsSave::DeleteAll() {
  if (!IsInitialized()) return;
  PlayerPrefsSaveData& d = S().data();
  d.BoolValues.clear();
  d.IntValues.clear();
  d.FloatValues.clear();
  d.StringValues.clear();
}

bool PlayerPrefsSave::Save() { return IsInitialized() && S().save(); }

void PlayerPrefsSave::Reset() { S() = Store{}; }

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kPlayerPrefsState{"PlayerPrefsSave", base::StaticState::GAME,
                                                               [] { PlayerPrefsSave::Reset(); }};
