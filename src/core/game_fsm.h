#pragma once
// The game state machine: holds the states under an identifier and switches between them
// behind a screen transition. A change advances only in LateUpdate (and once inside Play):
// the old state exits at the request, the transition covers the screen, the new state loads,
// one more late frame passes, the old state unloads, the new one enters and the screen clears.
#include <any>
#include <functional>
#include <map>

#include "core/game_state.h"
#include "core/stopwatch.h"
#include "engine/log.h"
#include "ui/transition.h"

template <class T>
class GameFSM {
 public:
  void Add(GameState* state, T id) {
    if (_states.count(id)) {
      engine::Log::Error("State with this ID already registered.");
      return;
    }
    _states[id] = state;
  }

  void Play(T id) {
    GameState* next = GetState(id);
    if (!next) return;
    _nextState = next;
    _reloadingState = next == _currentState;
    if (_currentState) {
      _currentState->Exit();
      _currentTransition = defaultTransition;
      _currentTransition->Show();
    } else {
      _currentTransition = &_noTransition;
    }
    CheckChange();
  }
  void Play(T id, const std::any& arg) {
    if (GameState* s = GetState(id)) s->Setup(arg);
    Play(id);
  }
  void Play(T id, const std::any& arg1, const std::any& arg2) {
    if (GameState* s = GetState(id)) s->Setup(arg1, arg2);
    Play(id);
  }

  void Update(float dt) {
    if (_currentState && !(_reloadingState && _reloadPending)) _currentState->Update(dt);
  }
  void LateUpdate(float dt) {
    if (_currentState) _currentState->LateUpdate(dt);
    CheckChange();
  }

  // An identifier that was never registered is a programming error: logged, and null.
  GameState* GetState(T id) const {
    auto it = _states.find(id);
    if (it == _states.end()) {
      engine::Log::Error("No state registered under id {0}.", static_cast<int>(id));
      return nullptr;
    }
    return it->second;
  }
  GameState* GetCurrentState() const { return _currentState; }
  bool IsChanging() const { return _nextState != nullptr; }

  Zuvo::ITransition* defaultTransition = &_defaultNone;
  // Turns the UI's navigation events back on when a state is entered (a state may turn them off).
  std::function<void()> enableNavigationEvents;

 private:
  void CheckChange() {
    if (!_nextState || !_currentTransition->FinishedShow()) return;
    using LS = GameState::LoadState;
    if (_reloadingState) {
      GameState* s = _nextState;
      if (!_reloadPending && s->GetLoadState() == LS::Loaded) {
        s->Unload();
        _reloadPending = true;
      }
      if (s->GetLoadState() == LS::NotLoaded) s->Load();
      if (!_reloadPending || s->GetLoadState() != LS::Loaded) return;
      _currentState = s;
      s->Enter();
      _nextState = nullptr;
      _currentTransition->Hide();
      _reloadPending = false;
      return;
    }
    if (_nextState->GetLoadState() == LS::NotLoaded) {
      _frameCountLoaded = 0;
      _nextState->Load();
      _loadingTimeWatch.Restart();
    }
    if (_nextState->GetLoadState() != LS::Loaded) return;
    if (_frameCountLoaded == 0) {
      _frameCountLoaded = 1;
      return;
    }
    if (_currentState) _currentState->Unload();
    _currentState = _nextState;
    if (enableNavigationEvents) enableNavigationEvents();
    _currentState->Enter();
    _nextState = nullptr;
    _currentTransition->Hide();
    _loadingTimeWatch.Stop();
    engine::Log::Info("State change took {0} ms.", _loadingTimeWatch.ElapsedMilliseconds());
  }

  Zuvo::TransitionNone _defaultNone;
  Zuvo::TransitionNone _noTransition;
  Zuvo::ITransition* _currentTransition = &_noTransition;
  bool _reloadingState = false;
  bool _reloadPending = false;
  core::Stopwatch _loadingTimeWatch;
  int _frameCountLoaded = 0;
  std::map<T, GameState*> _states;
  GameState* _currentState = nullptr;
  GameState* _nextState = nullptr;
};
