/*
 * Turns the text of a play script into a list of checked commands, or into one message naming the
 * file and line at fault. Each line loses its comment, is split at white space, has its first word
 * looked up in a table, and has its other words checked and converted by that command's case. The
 * first bad line ends the parse, so a caller gets the whole script or nothing. What depends on the
 * running game, such as whether a waypoint exists or a cell is on the grid, is left to
 * HeadlessRunner when it carries the command out.
 */
#include "app/play_script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "engine/input.h"
#include "engine/keys.h"

namespace app {

namespace {
// The table is built at the first call and kept. Words match exactly, so "Wait" is unknown. A new
// command needs an entry here, a case in ParsePlayScript and a case in HeadlessRunner::Execute.
const std::map<std::string, CommandKind>& Kinds() {
  static const std::map<std::string, CommandKind> kinds = {
      {"frames", CommandKind::Frames},
      {"wait", CommandKind::Wait},
      {"until", CommandKind::Until},
      {"key", CommandKind::Key},
      {"keydown", CommandKind::KeyDown},
      {"keyup", CommandKind::KeyUp},
      {"keys", CommandKind::Keys},
      {"pad", CommandKind::Pad},
      {"paddown", CommandKind::PadDown},
      {"padup", CommandKind::PadUp},
      {"stick", CommandKind::Stick},
      {"click", CommandKind::Click},
      {"down", CommandKind::Down},
      {"move", CommandKind::Move},
      {"up", CommandKind::Up},
      {"cell", CommandKind::Cell},
      {"touch", CommandKind::Touch},
      {"touchmove", CommandKind::TouchMove},
      {"touchup", CommandKind::TouchUp},
      {"tap", CommandKind::Tap},
      {"autosolve", CommandKind::Autosolve},
      {"shot", CommandKind::Shot},
      {"dump", CommandKind::Dump},
      {"expect", CommandKind::Expect},
      {"option", CommandKind::Option},
      {"quit", CommandKind::Quit},
      {"resize", CommandKind::Resize},
      {"give", CommandKind::Give},
      {"warp", CommandKind::Warp},
      {"tap-waypoint", CommandKind::TapWaypoint},
      {"shop", CommandKind::Shop},
      {"tap-teleport", CommandKind::TapTeleport},
      {"type", CommandKind::Type},
  };
  return kinds;
}

// A number as a script writes it: the whole word, finite ("inf" and "nan" are not numbers a
// script can wait for or point at).
bool ParseDouble(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  double value = 0;
  // from_chars ignores the locale, so "0.5" reads the same on every machine, and it takes no
  // leading plus sign. Comparing p with end refuses a number with a tail, such as "5s".
  auto [p, ec] = std::from_chars(s.data(), end, value);
  if (ec != std::errc() || p != end || !std::isfinite(value)) return false;
  // Written only once every check has passed, so a default the caller put in out survives a failed
  // parse.
  out = value;
  return true;
}

// The longest wait a script may ask for, in seconds of game time: an hour is already 216000
// frames at the default step.
constexpr double kLongestWait = 3600;
// Pointer coordinates in window pixels; far beyond any window, and still exact as floats.
constexpr double kFarthestPixel = 1e6;
// Takes a whole word as a decimal int; "1.5", "12x" and numbers too big for an int are refused.
// Unlike ParseDouble it may change out before it returns false ("12x" leaves 12 there), so callers
// must drop the value on failure.
bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Runs of white space count as one break, and a blank line gives no words. Arguments joined again
// later therefore have single spaces, whatever the script had.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The operator is looked up as a word of its own, so a script must put spaces around it: "a == 3"
// works, "a==3" is a single word.
const std::map<std::string, CompareOp>& Ops() {
  static const std::map<std::string, CompareOp> ops = {{"==", CompareOp::Eq}, {"!=", CompareOp::Ne},
                                                       {"<", CompareOp::Lt},  {"<=", CompareOp::Le},
                                                       {">", CompareOp::Gt},  {">=", CompareOp::Ge}};
  return ops;
}

// '#' starts a comment at the start of a line, or as a word of its own after a command; inside
// a word it is text, since cells are written with '#' ("expect level.cells[0] == ..#..").
void StripComment(std::string& line) {
  // When '#' is the first thing on the line the whole line goes, even if text touches it, as in
  // "#note".
  const size_t first = line.find_first_not_of(" \t");
  if (first != std::string::npos && line[first] == '#') {
    line.clear();
    return;
  }
  // Starts at 1 because it looks at the character before; a '#' at 0 was handled above. "wait 1 #
  // pause" is cut at index 7, leaving "wait 1 ", whose last space SplitWords drops.
  for (size_t i = 1; i < line.size(); ++i) {
    const bool wordStart = line[i - 1] == ' ' || line[i - 1] == '\t';
    const bool wordEnd = i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t';
    if (line[i] == '#' && wordStart && wordEnd) {
      line.erase(i);
      return;
    }
  }
}

// The states `until` accepts. The runner compares them as text with CurrentStateName(), so the
// spelling must be the same in both. NONE is left out, so a script cannot wait for it.
const char* const kStates[] = {"TITLE", "INTRO", "MAP", "LEVEL", "ENDING"};
}  // namespace

// Names are case-sensitive. An unknown one gives -1, which the parser tests as "below zero", so
// button numbers must not be negative.
int PadButtonFromName(const std::string& name) {
  using namespace engine::PadButtons;
  static const std::map<std::string, int> buttons = {{"A", A},
                                                     {"B", B},
                                                     {"X", X},
                                                     {"Y", Y},
                                                     {"Back", Back},
                                                     {"Start", Start},
                                                     {"LB", LeftShoulder},
                                                     {"RB", RightShoulder}};
  auto it = buttons.find(name);
  return it == buttons.end() ? -1 : it->second;
}

// Returns the commands in script order, or nullopt with error filled in; error is left alone on
// success. A script with nothing but blank lines and comments is valid and has no commands.
std::optional<PlayScript> ParsePlayScript(const std::string& text, const std::string& fileName, std::string& error) {
  PlayScript script{fileName, {}};
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Returns nullopt so that a case can report and leave in one statement. lineNo is captured by
  // reference, so the message names the line being read, as in "play.txt:7: unknown command".
  auto fail = [&](const std::string& what) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // getline stops at '\n' and leaves the '\r' of a Windows line ending. It must go before
    // StripComment, which would not see a '#' followed by '\r' as a word of its own.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    StripComment(raw);
    std::vector<std::string> w = SplitWords(raw);
    if (w.empty()) continue;
    auto kind = Kinds().find(w[0]);
    if (kind == Kinds().end()) return fail("unknown command \"" + w[0] + "\"");
    // args leaves out the command word, so args[0] is the first argument; w[0] stays at hand for
    // messages. The line number goes along for errors found while the script runs.
    Command c{kind->second, lineNo, std::vector<std::string>(w.begin() + 1, w.end())};
    const size_t n = c.args.size();
    auto arity = [&](size_t lo, size_t hi) { return n >= lo && n <= hi; };
    switch (c.kind) {
      case CommandKind::Frames:
        if (n != 1 || !ParseInt(c.args[0], c.count) || c.count < 0) return fail("frames takes a count of frames");
        break;
      case CommandKind::Wait:
        if (n != 1 || !ParseDouble(c.args[0], c.seconds) || c.seconds < 0 || c.seconds > kLongestWait)
          return fail("wait takes seconds from 0 to 3600");
        break;
      case CommandKind::Until: {
        if (!arity(1, 2)) return fail("until takes a state and optional seconds");
        bool known = false;
        for (const char* s : kStates) known |= c.args[0] == s;
        if (!known) return fail("unknown state \"" + c.args[0] + "\" (TITLE, INTRO, MAP, LEVEL, ENDING)");
        // The limit when the script gives none. It is game time: RunUntil adds the fixed step for
        // each frame and does not read the clock.
        c.seconds = 30;
        if (n == 2 && (!ParseDouble(c.args[1], c.seconds) || c.seconds <= 0 || c.seconds > kLongestWait))
          return fail("until takes seconds > 0, at most 3600");
        break;
      }
      case CommandKind::Key:
      case CommandKind::KeyDown:
      case CommandKind::KeyUp: {
        if (n < 1) return fail(w[0] + " takes a key name");
        std::string name = c.args[0];
        for (size_t i = 1; i < n; ++i) name += " " + c.args[i];  // "Left Shift"
        c.keyCode = engine::KeyFromName(name);
        if (c.keyCode == engine::Keys::None) return fail("unknown key \"" + name + "\"");
        break;
      }
      case CommandKind::Keys: {
        // More taps than a second of frames is no longer "inside one frame" for any player.
        constexpr int kMaxTaps = 60;
        // The count comes first because a key name may be several words: "keys 3 Left Shift" is
        // three presses of "Left Shift".
        if (n < 2 || !ParseInt(c.args[0], c.count) || c.count < 1 || c.count > kMaxTaps)
          return fail("keys takes a count of presses from 1 to " + std::to_string(kMaxTaps) + ", then a key name");
        std::string name = c.args[1];
        for (size_t i = 2; i < n; ++i) name += " " + c.args[i];
        c.keyCode = engine::KeyFromName(name);
        if (c.keyCode == engine::Keys::None) return fail("unknown key \"" + name + "\"");
        break;
      }
      case CommandKind::Pad:
      case CommandKind::PadDown:
      case CommandKind::PadUp:
        // The lookup and assignment run only when n is 1, so args[0] is there to read.
        if (n != 1 || (c.padButton = PadButtonFromName(c.args[0])) < 0)
          return fail(w[0] + " takes a button: A, B, X, Y, Back, Start, LB, RB");
        break;
      case CommandKind::Stick:
        if (n != 2 || !ParseDouble(c.args[0], c.x) || !ParseDouble(c.args[1], c.y) || c.x < -1 || c.x > 1 || c.y < -1 ||
            c.y > 1)
          return fail("stick takes X Y between -1 and 1");
        break;
      case CommandKind::Click:
      case CommandKind::Down:
        // Without coordinates they press where the pointer is (after `move` or `cell`).
        if (n == 0) {
          // A negative count is the mark for "no coordinates", which the runner tests before it
          // moves the pointer.
          c.count = -1;
          break;
        }
        // With arguments, click and down follow the rules of move: exactly two numbers. Only move
        // has no form without them.
        [[fallthrough]];
      case CommandKind::Move:
        if (n != 2 || !ParseDouble(c.args[0], c.x) || !ParseDouble(c.args[1], c.y) || std::abs(c.x) > kFarthestPixel ||
            std::abs(c.y) > kFarthestPixel)
          return fail(w[0] + " takes window pixel coordinates X Y, each within a million pixels");
        break;
      case CommandKind::Cell: {
        // Read as ints so that "1.5" is refused, then kept in the double fields x and y, which
        // hold any int exactly; the runner casts them back.
        int cx = 0, cy = 0;
        if (n != 2 || !ParseInt(c.args[0], cx) || !ParseInt(c.args[1], cy) || cx < 0 || cy < 0)
          return fail("cell takes grid coordinates X Y");
        c.x = cx;
        c.y = cy;
        break;
      }
      case CommandKind::Touch:
      case CommandKind::TouchMove:
      case CommandKind::Tap: {
        // touch X Y [FINGER], touch cell X Y [FINGER] or touch control NAME [FINGER]: window
        // pixels, a cell's middle, or an on-screen control wherever the screen's size puts it.
        const std::string usage = w[0] +
                                  " takes window pixels X Y, cell X Y or control NAME (up, down, left, right, fill, "
                                  "cross, toggle-fill, toggle-cross, pause, bag), then optionally a finger 0 to 9" +
                                  (c.kind == CommandKind::Tap ? ", or waypoint N" : "");
        if (n > 0 && c.args[0] == "control") {
          // Names must be checked here, because TouchControlPosition gives the middle of the pause
          // button for any name it does not know. A control added there needs its name in this set
          // too.
          static const std::set<std::string> controls = {"up",    "down",  "left",        "right",        "fill",
                                                         "cross", "pause", "toggle-fill", "toggle-cross", "bag"};
          if ((n != 2 && n != 3) || !controls.count(c.args[1])) return fail(usage);
          if (n == 3 && (!ParseInt(c.args[2], c.finger) || c.finger < 0 || c.finger > 9)) return fail(usage);
          c.onControl = true;
          break;
        }
        // Takes no finger. "tap waypoint 3 1", or waypoint after touch, falls through to the pixel
        // form, where "waypoint" is not a number and the usage message is given.
        if (c.kind == CommandKind::Tap && n == 2 && c.args[0] == "waypoint") {
          int i = 0;
          if (!ParseInt(c.args[1], i) || i < 0) return fail(usage);
          c.onWaypoint = true;
          c.count = i;
          break;
        }
        // Index of the X argument: 0 for pixels, 1 after the word "cell". For "tap cell 3 4 2", n
        // is 4 and at is 1, so X is args[1], Y is args[2] and the finger is args[3].
        size_t at = 0;
        if (n > 0 && c.args[0] == "cell") {
          c.onCell = true;
          at = 1;
        }
        if (n != at + 2 && n != at + 3) return fail(usage);
        if (c.onCell) {
          int cx = 0, cy = 0;
          if (!ParseInt(c.args[at], cx) || !ParseInt(c.args[at + 1], cy) || cx < 0 || cy < 0) return fail(usage);
          c.x = cx;
          c.y = cy;
        } else if (!ParseDouble(c.args[at], c.x) || !ParseDouble(c.args[at + 1], c.y) ||
                   std::abs(c.x) > kFarthestPixel || std::abs(c.y) > kFarthestPixel) {
          return fail(usage);
        }
        if (n == at + 3 && (!ParseInt(c.args[at + 2], c.finger) || c.finger < 0 || c.finger > 9)) return fail(usage);
        break;
      }
      case CommandKind::TouchUp:
        if (n > 1 || (n == 1 && (!ParseInt(c.args[0], c.finger) || c.finger < 0 || c.finger > 9)))
          return fail("touchup takes optionally a finger 0 to 9");
        break;
      case CommandKind::Shot:
        if (n != 1) return fail("shot takes a name");
        // The runner puts the name between the shots folder and ".png", so leaving out slashes
        // keeps each picture directly in that folder. The cast is needed because isalnum is
        // undefined for negative char values.
        for (char ch : c.args[0])
          if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.'))
            return fail("shot names use letters, digits, '_', '-' and '.'");
        if (c.args[0].find("..") != std::string::npos) return fail("shot names cannot hold \"..\"");
        break;
      case CommandKind::Expect: {
        if (n < 3) return fail("expect takes PATH OP VALUE");
        auto op = Ops().find(c.args[1]);
        if (op == Ops().end()) return fail("unknown comparison \"" + c.args[1] + "\" (==, !=, <, <=, >, >=)");
        c.op = op->second;
        // The value may hold spaces ("expect log[0] == some text").
        std::string value = c.args[2];
        // Joins the value's words so that args is exactly path, operator and value, the three
        // HeadlessRunner::Expect reads. Whether the value is a number, true, false or text is
        // decided there, by ScriptValue.
        for (size_t i = 3; i < n; ++i) value += " " + c.args[i];
        c.args.resize(2);
        c.args.push_back(value);
        break;
      }
      case CommandKind::Warp:
        // Index or name is told apart only by the runner: up to five digits are an index, anything
        // else is looked up as a level.
        if (n != 1) return fail("warp takes a waypoint index or a level name");
        break;
      case CommandKind::TapWaypoint: {
        int i = 0;
        if (n != 1 || !ParseInt(c.args[0], i) || i < 0) return fail("tap-waypoint takes a waypoint index");
        c.count = i;
        break;
      }
      case CommandKind::TapTeleport: {
        int i = 0;
        if (n != 1 || !ParseInt(c.args[0], i) || i < 0) return fail("tap-teleport takes an entry index");
        c.count = i;
        break;
      }
      case CommandKind::Give: {
        // These must be spelled as ItemName spells them. The runner searches by that name and is
        // left with ItemID::None when nothing matches.
        static const char* const items[] = {"HeartHalf", "Heart", "Ice", "Fire", "Thunder"};
        bool known = false;
        for (const char* item : items) known = known || (n == 1 && c.args[0] == item);
        if (!known) return fail("give takes an item: HeartHalf, Heart, Ice, Fire or Thunder");
        break;
      }
      case CommandKind::Shop: {
        // A shop's name is a localization term, as the map's shop waypoints give it.
        bool term = n == 1 && !c.args[0].empty();
        // With the wrong number of arguments the loop runs over an empty string, so args[0] is not
        // read; term is false by then.
        for (char ch : n == 1 ? c.args[0] : std::string())
          term = term && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
        if (!term) return fail("shop takes the term of a shop's name (letters, digits and '_')");
        break;
      }
      case CommandKind::Type: {
        // Typed text, as the keyboard layout makes it: the words joined by single spaces.
        if (n == 0) return fail("type takes the text to type");
        // Comments are stripped first, so a '#' standing alone between spaces ends the typed text,
        // while one inside a word is typed.
        std::string text = c.args[0];
        for (size_t i = 1; i < n; ++i) text += " " + c.args[i];
        c.args = {text};
        break;
      }
      case CommandKind::Option:
        if (n == 2 && c.args[0] == "controls" && (c.args[1] == "pad" || c.args[1] == "touch")) break;
        if (n == 2 && (c.args[0] == "sound" || c.args[0] == "music" || c.args[0] == "effects")) {
          int level = -1;
          // Checking the level here means the runner's std::stoi on the same word has digits to
          // read and does not throw.
          if (!ParseInt(c.args[1], level) || level < 0 || level > 10)
            return fail("option " + c.args[0] + " takes a level from 0 to 10, not \"" + c.args[1] + "\"");
          break;
        }
        // Only the on/off options are left by now. A wrong value for controls also ends up here
        // and gets the message listing all the forms.
        if (n != 2 || (c.args[0] != "autofill" && c.args[0] != "zen") || (c.args[1] != "on" && c.args[1] != "off"))
          return fail(
              "option takes autofill or zen, then on or off; controls, then pad or touch; or sound, music or "
              "effects, then a level from 0 to 10");
        break;
      case CommandKind::Resize: {
        // The window's new size in pixels, as a player drags its corner.
        int w = 0, h = 0;
        // w and h hide the word list w inside this block, so the message spells out the command's
        // name.
        if (n != 2 || !ParseInt(c.args[0], w) || !ParseInt(c.args[1], h) || w < 1 || h < 1 || w > 16384 || h > 16384)
          return fail("resize takes a width and a height in pixels (1 to 16384)");
        c.x = w;
        c.y = h;
        break;
      }
      case CommandKind::Up:
      case CommandKind::Autosolve:
      case CommandKind::Dump:
      case CommandKind::Quit:
        // Refusing extra words keeps "dump level" from passing as a full dump. The switch has no
        // default, so a kind without a case would be added unchecked.
        if (n != 0) return fail(w[0] + " takes no arguments");
        break;
    }
    script.commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace app
