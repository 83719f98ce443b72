#pragma once
// The identifiers carried by menu button presses; stored and compared as their integer values.
namespace Zuvo {

enum class ButtonID {
  NONE = 0,
  PLAY = 1,
  OPTIONS = 2,
  TUTORIAL = 3,
  CREDITS = 4,
  QUIT = 5,
  BACK = 6,
  NEXT_LEVEL = 7,
  RESUME = 8,
  BACK_TO_MAP = 9,
  NEXT_MUSIC = 10,
  RETRY = 11,
  LOOSE = 12,
  INVENTORY = 13,
  PAUSE = 14,
  TOGGLE_MUTE_MUSIC = 15,
  CONFIRM = 16,  // yes to a question a menu asked
  ACHIEVEMENTS = 17,
};

}  // namespace Zuvo
