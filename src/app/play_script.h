#pragma once
// Play scripts: one command a line, '#' starts a comment. The parser checks every line before
// anything runs, so a bad script fails at once with its file, line and what is wrong.
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class CommandKind {
  Frames,
  Wait,
  Until,
  Key,
  Keys,
  KeyDown,
  KeyUp,
  Pad,
  PadDown,
  PadUp,
  Stick,
  Click,
  Down,
  Move,
  Up,
  Cell,
  Touch,
  TouchMove,
  TouchUp,
  Tap,
  Autosolve,
  Give,
  Warp,
  TapWaypoint,
  TapTeleport,
  Shot,
  Dump,
  Expect,
  Option,
  Shop,
  Resize,
  Type,
  Quit,
};

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };

struct Command {
  CommandKind kind;
  int line = 0;
  std::vector<std::string> args;  // as written, validated by the parser
  // Parsed values, where the command has them.
  int count = 0;            // frames N, keys N
  double seconds = 0;       // wait S, until ... S
  double x = 0, y = 0;      // pointer, stick, cell
  int keyCode = 0;          // key commands
  int padButton = 0;        // pad commands
  int finger = 0;           // touch commands: which finger
  bool onCell = false;      // touch commands: x, y name a grid cell, not window pixels
  bool onWaypoint = false;  // tap waypoint N: where the map's waypoint N stands now
  bool onControl = false;   // touch commands: args[1] names an on-screen touch control
  CompareOp op = CompareOp::Eq;
};

struct PlayScript {
  std::string file;
  std::vector<Command> commands;
};

// Parses `text`; on failure returns nullopt with `error` as "FILE:LINE: what is wrong".
std::optional<PlayScript> ParsePlayScript(const std::string& text, const std::string& fileName, std::string& error);

// Controller button numbers by play-script name (A, B, X, Y, Back, Start, LB, RB); -1 if unknown.
int PadButtonFromName(const std::string& name);

}  // namespace app
