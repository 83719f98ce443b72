#pragma once
// The player's options as the game reads them. The preference store that keeps them in the
// save arrives with the options screen; until then they hold their defaults and tests set them.
class Options {
 public:
  static constexpr int OPTIONS_CONTROLS_PAD = 0;
  static constexpr int OPTIONS_CONTROLS_TOUCH = 1;

  // Applies every option to the running game (volume, language...); nothing to apply yet.
  void ApplyAll() {}

  // Desktop default: pointer strokes on, since a mouse is always at hand.
  int controls = OPTIONS_CONTROLS_TOUCH;
  // Completed lines cross their empty cells by themselves.
  bool autoFill = false;
  // Monsters never bring the player below one heart.
  bool zen = false;
};
