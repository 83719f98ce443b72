/*
 * Turns a note string into timed notes in three passes: the text is split into items, repeat
 * groups are played out into one flat list, and that list is walked to place notes on the beat,
 * join ties and check bars. Durations are settled in the first pass, so every repeat of a group
 * has the same lengths as its first playing. The first problem in any pass writes the error and
 * stops the reading, and the caller's notes and end beat are replaced only on success.
 */
#include "engine/audio/note_string.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "engine/audio/drum_kit.h"

namespace engine {

namespace {

constexpr double MAX_NOTE_BEATS = 256;
constexpr size_t MAX_EXPANDED = 200000;  // notes after repeats: a typo like )x64)x64)x64 must not run away
// Slack for comparing sums of beats, since fractions such as 1/3 are not exact in binary.
constexpr double EPSILON = 1e-6;

// One written token, or a point where a repeat starts over.
struct Item {
  // Open and Close come from Lex and are used up by Expand, which puts in Again; Walk therefore
  // meets only the other kinds.
  enum Kind { Open, Close, Bar, Rest, Tie, Notes, Again } kind = Notes;
  int repeat = 0;         // Close: times the group plays
  // Numbered while reading the text, so a bar line inside a repeat keeps its written number in
  // messages however often it plays.
  int barLine = 0;        // Bar: which "|" of the string, from 1
  // Transposed note numbers, or for a drum voice the character codes of the drum letters.
  std::vector<int> keys;  // Notes
  double beats = 1;
  float level = 1;
  std::string token;  // as written, for messages
};

bool Number(std::string_view s, double& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  // The whole of `s` must be used up, so "1.5x" fails, and the fixed format takes no exponent. It
  // does let "inf" and "nan" through, which is why isfinite follows. Negative numbers pass;
  // callers check the range.
  auto [p, ec] = std::from_chars(s.data(), end, out, std::chars_format::fixed);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// "1.5", "0.5", "3", "1/3", "3/2".
bool Duration(std::string_view s, double& out) {
  if (const size_t slash = s.find('/'); slash != std::string_view::npos) {
    double a = 0, b = 0;
    // The split is at the first slash, so "1/3/2" fails on "3/2". Requiring b > 0 rules out
    // dividing by zero.
    if (!Number(s.substr(0, slash), a) || !Number(s.substr(slash + 1), b) || !(b > 0)) return false;
    out = a / b;
  } else if (!Number(s, out)) {
    return false;
  }
  return out > 0 && out <= MAX_NOTE_BEATS;
}

// "C4" -> 60, "F#3" -> 54, "Bb5" -> 82; -1 for anything else.
int Key(std::string_view s) {
  // Semitones above C, indexed by letter from A; the octave number changes at C, not at A.
  static constexpr int kFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.size() < 2 || s.size() > 3 || s[0] < 'A' || s[0] > 'G') return -1;
  int semitone = kFromC[s[0] - 'A'];
  size_t i = 1;
  if (s[i] == '#')
    ++semitone, ++i;
  else if (s[i] == 'b')
    --semitone, ++i;
  // The length test comes first, so "C#" is refused before s[2] would be read. "Bb5" gives 11 - 1
  // = 10, then (5 + 1) * 12 + 10 = 82. The lowest result is Cb0 = 11, so -1 cannot be mistaken for
  // a key.
  if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return -1;
  return (s[i] - '0' + 1) * 12 + semitone;
}

// Keeps references to the rules, the place name and the error string, so these must outlive it.
class Reader {
 public:
  Reader(const NoteStringRules& rules, const std::string& where, std::string& error)
      : _rules(rules), _where(where), _error(error) {}

  bool Read(const std::string& text, std::vector<TuneNote>& notes, double& beats) {
    std::vector<Item> items;
    if (!Lex(text, items)) return false;
    std::vector<Item> flat;
    return Expand(items, flat) && Walk(flat, notes, beats);
  }

 private:
  bool Fail(const std::string& message) {
    _error = fmt::format("{}: {}", _where, message);
    return false;
  }

  // Splits the text into items, each note with its duration resolved as written: a token
  // without one takes the one written before it.
  bool Lex(const std::string& text, std::vector<Item>& items) {
    std::istringstream in(text);
    std::string token;
    // A first note without a duration lasts one beat. The value carries on across bars, rests and
    // groups: in "C4:0.5 D4 r:2 E4", D4 lasts 0.5 and E4 lasts 2.
    double duration = 1;
    int barLines = 0;
    while (in >> token) {
      if (token == "|") {
        Item bar;
        bar.kind = Item::Bar;
        bar.barLine = ++barLines;
        bar.token = token;
        items.push_back(bar);
        continue;
      }
      std::string_view body = token;
      while (!body.empty() && body.front() == '(') {
        Item open;
        open.kind = Item::Open;
        items.push_back(open);
        body.remove_prefix(1);
      }
      // Closings: ")x2", or several, ")x2)x3", at the end of the token.
      std::vector<int> closes;
      // Everything from the first ")" on must be closings; "C4)x2)x3" leaves the body "C4" and the
      // counts 2 and 3.
      if (const size_t close = body.find(')'); close != std::string_view::npos) {
        std::string_view rest = body.substr(close);
        body = body.substr(0, close);
        while (!rest.empty()) {
          // Steps over ")x" and then the digits. Whatever comes next must start another closing,
          // so ")x2:1" fails on the next round.
          size_t n = 2;
          while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
          int times = 0;
          if (rest.size() < 3 || rest[0] != ')' || rest[1] != 'x' ||
              std::from_chars(rest.data() + 2, rest.data() + n, times).ec != std::errc() || times < 2 || times > 64)
            return Fail(fmt::format("\"{}\": a group closes with \")xN\", N from 2 to 64", token));
          closes.push_back(times);
          rest.remove_prefix(n);
        }
      }
      if (body == "|") {  // "|)x2": a bar line that ends a group
        Item bar;
        bar.kind = Item::Bar;
        bar.barLine = ++barLines;
        bar.token = "|";
        items.push_back(bar);
      } else if (!body.empty()) {
        Item note;
        note.token = token;
        if (!Note(body, token, duration, note)) return false;
        items.push_back(note);
      } else if (closes.empty() && token.find('(') == std::string::npos) {
        return Fail(fmt::format("\"{}\" is not a note", token));
      }
      // Closings go in after the note, which makes it the group's last member; the leftmost one
      // closes the innermost group.
      for (int times : closes) {
        Item c;
        c.kind = Item::Close;
        c.repeat = times;
        c.token = token;
        items.push_back(c);
      }
    }
    return true;
  }

  bool Note(std::string_view body, const std::string& token, double& duration, Item& note) {
    if (body.find_first_of("(|") != std::string_view::npos)
      return Fail(fmt::format("\"{}\": \"(\" opens a group only at the start of a token", token));
    if (const size_t at = body.find('@'); at != std::string_view::npos) {
      double level = 0;
      if (!Number(body.substr(at + 1), level) || level < 0 || level > 2)
        return Fail(fmt::format("\"{}\": the level after \"@\" must be a number from 0 to 2", token));
      note.level = static_cast<float>(level);
      body = body.substr(0, at);
    }
    if (const size_t colon = body.find(':'); colon != std::string_view::npos) {
      if (!Duration(body.substr(colon + 1), duration))
        return Fail(fmt::format(
            "\"{}\": the duration after \":\" must be beats as a decimal or a fraction (0.5, 1/3), above 0 and "
            "at most {}",
            token, MAX_NOTE_BEATS));
      body = body.substr(0, colon);
    }
    // Set before rests and ties return, since they take up time as well.
    note.beats = duration;
    if (body == "r") return note.kind = Item::Rest, true;
    if (body == "-") return note.kind = Item::Tie, true;
    note.kind = Item::Notes;
    // Using <= gives an empty last part its turn, so "C4+" and a bare ":2" are refused instead of
    // passing with a pitch missing.
    for (size_t start = 0; start <= body.size();) {
      const size_t plus = std::min(body.find('+', start), body.size());
      const std::string_view part = body.substr(start, plus - start);
      start = plus + 1;
      if (_rules.drums) {
        if (part.size() != 1 || !DrumKit::IsDrum(part[0]))
          return Fail(fmt::format(
              "\"{}\": \"{}\" is no drum (k kick, s snare, h closed hat, o open hat, c clap, t low tom, m high "
              "tom, w woodblock, x shaker, g guiro, d water drop, b bell, p timpani; r rest, - tie)",
              token, part));
        // Drum letters are not pitches, so transpose is not applied to them.
        note.keys.push_back(part[0]);
        continue;
      }
      const int key = Key(part);
      if (key < 0)
        return Fail(
            fmt::format("\"{}\": \"{}\" is not a pitch (a letter A-G, an optional # or b, an octave 0-8: C4, F#3, Bb5; "
                        "r rest, - tie; chords join pitches with +)",
                        token, part));
      if (key + _rules.transpose < 0 || key + _rules.transpose > 127)
        return Fail(fmt::format("\"{}\": transposed by {} it leaves the range of notes", token, _rules.transpose));
      note.keys.push_back(key + _rules.transpose);
    }
    return true;
  }

  // Plays the groups out: each closing repeats what its opening began, with an Again item
  // where a repeat starts over.
  bool Expand(const std::vector<Item>& items, std::vector<Item>& flat) {
    // A stack of lists: the bottom one is the finished music, and each open group collects its
    // items in its own list above.
    std::vector<std::vector<Item>> open(1);
    std::vector<std::string> openedAt;
    size_t total = 0;
    for (const Item& item : items) {
      if (item.kind == Item::Open) {
        open.emplace_back();
        continue;
      }
      if (item.kind != Item::Close) {
        open.back().push_back(item);
        continue;
      }
      if (open.size() == 1)
        return Fail(fmt::format("\"{}\": a \")\" closes a group that was never opened", item.token));
      std::vector<Item> body = std::move(open.back());
      open.pop_back();
      // Counts only the added copies, and does so before making them. One note in )x64)x64)x64
      // adds 63, then 127 * 63 = 8001, then 8191 * 63 = 516033, which is refused before it is
      // copied. Bar lines and Again items count too.
      total += body.size() * static_cast<size_t>(item.repeat - 1);
      if (total > MAX_EXPANDED)
        return Fail(fmt::format("\"{}\": the repeats make more than {} notes", item.token, MAX_EXPANDED));
      for (int r = 0; r < item.repeat; ++r) {
        if (r > 0) {
          Item again;
          again.kind = Item::Again;
          again.token = item.token;
          open.back().push_back(again);
        }
        // The played-out group lands in the list around it, so an outer repeat copies the inner
        // repeats along with it.
        open.back().insert(open.back().end(), body.begin(), body.end());
      }
    }
    if (open.size() > 1) return Fail("a group \"(\" is never closed with \")xN\"");
    flat = std::move(open.back());
    return true;
  }

  bool Walk(const std::vector<Item>& flat, std::vector<TuneNote>& notes, double& beats) {
    double at = 0;
    // This lets a tune open with a short pickup bar. Beats after the last bar line are not checked
    // either.
    double barStart = -1;  // no bar checked before the first bar line
    bool afterNotes = false, afterAnything = false;
    std::string last = "the start";
    for (const Item& item : flat) {
      switch (item.kind) {
        case Item::Bar:
          // Two bar lines together (as where a group ends in one) make a double bar, not a bar.
          if (barStart >= 0 && at - barStart > EPSILON && std::fabs(at - barStart - _rules.beatsPerBar) > EPSILON)
            return Fail(fmt::format("bar {} (ending at bar line {}, after \"{}\") has {} beats, not {} (beatsPerBar)",
                                    item.barLine - 1, item.barLine, last, Round(at - barStart), _rules.beatsPerBar));
          // Set even when no bar was checked, so the first bar line starts the checking.
          barStart = at;
          break;
        case Item::Again:
          // A repeat that comes back at the end of a full bar starts a new bar, as a repeat sign does.
          if (barStart >= 0 && std::fabs(at - barStart - _rules.beatsPerBar) <= EPSILON) barStart = at;
          break;
        case Item::Rest:
          at += item.beats;
          afterNotes = false;
          afterAnything = true;
          break;
        case Item::Tie:
          if (!afterAnything) return Fail(fmt::format("\"{}\": a tie \"-\" needs a note before it", item.token));
          // After a rest, a tie only prolongs the silence. After a note it lengthens that note
          // even across a bar line: "C4:4 | -:4" is one note of 8 beats, though each bar still
          // counts its own 4.
          if (afterNotes) notes.back().beats += item.beats;
          at += item.beats;
          break;
        case Item::Notes: {
          TuneNote n;
          n.beat = at;
          n.beats = item.beats;
          n.level = item.level;
          n.keys = item.keys;
          notes.push_back(std::move(n));
          at += item.beats;
          afterNotes = afterAnything = true;
          break;
        }
        case Item::Open:
        case Item::Close: break;
      }
      // An Again item carries the token of its group's closing, which would mislead in a message
      // about where a bar went wrong.
      if (item.kind != Item::Again) last = item.token;
    }
    // Trailing rests and ties count, so the end can lie after the last note stops.
    beats = at;
    return true;
  }

  // For messages only: 10/3 beats are shown as 3.333.
  static double Round(double beats) { return std::round(beats * 1000) / 1000; }

  const NoteStringRules& _rules;
  const std::string& _where;
  std::string& _error;
};

}  // namespace

bool ReadNoteString(const std::string& text, const NoteStringRules& rules, const std::string& where,
                    std::vector<TuneNote>& notes, double& beats, std::string& error) {
  std::vector<TuneNote> read;
  double end = 0;
  if (!Reader(rules, where, error).Read(text, read, end)) return false;
  // Earlier contents are replaced, not added to. An empty text succeeds with no notes and an end
  // at beat 0.
  notes = std::move(read);
  beats = end;
  return true;
}

}  // namespace engine
