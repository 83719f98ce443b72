/*
 * Picks the figure's frame from a clock that restarts with each animation. Step compares the
 * position with the previous one, so a change starts the walk and a standstill brings back idle. A
 * delayed animation waits in a single pending slot that Step counts down.
 */
#include "map/view_map_player.h"

#include "audio/audio_event_manager.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "map/map_art.h"

void ViewMapPlayer::SetGender(Gender gender) {
  const bool girl = gender == Gender::Woman;
  // `_isGirl` starts out false, so `_loaded` is what lets a first call for the boy load his
  // frames.
  if (_loaded && girl == _isGirl) return;
  _isGirl = girl;
  _loaded = true;
  const std::string base = std::string("Art/Map/Hero/") + (girl ? "girl_" : "boy_");
  _idle = {MapArt::Load(base + "idle_0", {0.5f, 0}), MapArt::Load(base + "idle_1", {0.5f, 0})};
  _walk.clear();
  for (int i = 0; i < 4; ++i) _walk.push_back(MapArt::Load(base + "walk_" + std::to_string(i), {0.5f, 0}));
  _win = {MapArt::Load(base + "win_0", {0.5f, 0}), MapArt::Load(base + "win_1", {0.5f, 0})};
  Play(_current);
}

std::string ViewMapPlayer::CurrentAnimName() const {
  static const char* const names[] = {"idle", "walk", "win"};
  return std::string(_isGirl ? "girl_" : "boy_") + names[static_cast<int>(_current)];
}

void ViewMapPlayer::PlayWin(float delay) {
  if (_current == Anim::Walk) return;
  PlayAnim(Anim::Win, delay);
}

void ViewMapPlayer::PlayAnim(Anim anim, float delay) {
  if (delay > 0) {
    _pending = anim;
    _pendingDelay = delay;
    return;
  }
  // An animation asked for without delay drops the pending one, even if the win is then refused
  // below.
  _pendingDelay = -1;
  // Tested here as well as in PlayWin, because the hero may have set off during the delay.
  if (anim == Anim::Win && _current == Anim::Walk) return;
  Play(anim);
}

void ViewMapPlayer::Play(Anim anim) {
  _current = anim;
  _clock = 0;
}

void ViewMapPlayer::Step(float dt, float x, float y, bool facesRight) {
  // The first call has no earlier position and counts as standing.
  const bool moving = _hasLast && (x != _lastX || y != _lastY);
  if (moving && !_wasMoving) PlayWalk();
  if (!moving && _wasMoving) PlayIdle();
  _wasMoving = moving;
  _lastX = x;
  _lastY = y;
  _hasLast = true;
  if (_pendingDelay >= 0) {
    _pendingDelay -= dt;
    if (_pendingDelay <= 0) PlayAnim(_pending, 0);
  }
  // A clock of 0 means the walk has just begun and gives the first footstep. Later ones come when
  // a multiple of 0.25 is crossed, as from 0.24 to 0.26.
  const float before = _clock;
  _clock += dt;
  // A footstep as each foot comes down: on the walk's first and third frames.
  if (_current == Anim::Walk && (before == 0 || static_cast<int>(before / 0.25f) != static_cast<int>(_clock / 0.25f)))
    Zuvo::AudioEventManager::PlayEvent("STEP");
  // Idle breathes at two frames a second, the walk steps at eight; the win pose plays its two
  // frames four times, then the hero stands idle again.
  const engine::SpritePtr* frame = nullptr;
  if (_current == Anim::Walk && !_walk.empty()) {
    frame = &_walk[static_cast<size_t>(_clock / 0.125f) % _walk.size()];
  } else if (_current == Anim::Win && !_win.empty()) {
    if (_clock >= 2.0f) {
      // `frame` stays null here, so the idle frame below is shown without a gap.
      Play(Anim::Idle);
    } else {
      frame = &_win[static_cast<size_t>(_clock / 0.25f) % _win.size()];
    }
  }
  if (!frame && !_idle.empty()) frame = &_idle[static_cast<size_t>(_clock / 0.5f) % _idle.size()];
  GetNode()->SetLocalPosition({x, y, 0});
  if (body) {
    if (frame) body->SetSprite(*frame);
    body->flipX = facesRight;
  }
}
