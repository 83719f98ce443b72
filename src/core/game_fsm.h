#pragma once
// The game state machine: holds the states under an identifier and switches between them
// behind a screen transition. A change advances only in LateUpdate (and once inside Play):
// the old state exits at the request, the transition covers the screen, the new state loads,
// one more late frame passes, the old state unloads, the new one enters and the screen clears.
//
// A state entered with arguments derives from GameStateWith<Args>, and the game declares the
// pairing once with StateArgs. Both registration and Play check it when compiling:
//
//   template <> struct StateArgs<Game::StateID, Game::StateID::LEVEL> { using type = GameStateLevelInputs; };
//   states.Add<Game::StateID::LEVEL>(levelState);           // must be a GameStateWith<GameStateLevelInputs>
//   states.Play<Game::StateID::LEVEL>(inputs);              // compiles
//   states.Play<Game::StateID::MAP>(inputs);                // error: "this state is not entered with
//                                                           //   arguments of this type"
#include <functional>
#include <map>
#include <type_traits>

#include "core/game_state.h"
#include "core/stopwatch.h"
#include "engine/log.h"
#include "ui/transition.h"

// The arguments state `id` is entered with; void for a state entered without any.
template <class T, T id>
struct StateArgs {
  using type = void;
};

// A state entered with arguments of type Args, handed to it through Setup before it is played.
template <class Args>
class GameStateWith : public GameState {
 public:
  using GameState::GameState;
  virtual void Setup(const Args& args) = 0;
};

template <class T>
class GameFSM {
 public:
  template <T id>
  using ArgsOf = typename StateArgs<T, id>::type;
  template <T id>
  using StateOf = std::conditional_t<std::is_void_v<ArgsOf<id>>, GameState, GameStateWith<ArgsOf<id>>>;

  // Registers the state played under `id`; a state entered with arguments must take them.
  template <T id>
  void Add(StateOf<id>* state) {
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
  // Hands `args` to the state's Setup, then plays it. Play(id) alone replays a state with the
  // arguments it was last given (a retried level).
  template <T id, class Args>
  void Play(const Args& args) {
    static_assert(std::is_same_v<Args, ArgsOf<id>>, "this state is not entered with arguments of this type");
    if (GameState* s = GetState(id)) static_cast<GameStateWith<Args>*>(s)->Setup(args);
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
