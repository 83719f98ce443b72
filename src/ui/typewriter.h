#pragma once
// Reveals a text letter by letter at a steady pace, as a dialog line types itself out. It
// counts whole UTF-8 characters, so a letter of any language appears at once and a partly
// shown text is always valid UTF-8.
#include <string>
#include <string_view>
#include <vector>

class Typewriter {
 public:
  static constexpr float DEFAULT_CHARACTERS_PER_SECOND = 40;
  float charactersPerSecond = DEFAULT_CHARACTERS_PER_SECOND;

  // Starts revealing `text` from nothing.
  void Start(std::string text);
  // Forgets the text: nothing shows and nothing is left to type.
  void Clear() { Start(""); }
  // Reveals what `seconds` more of typing show.
  void Update(float seconds);
  // Shows the whole text at once.
  void Skip();
  bool IsFinished() const { return _shown >= Length(); }

  // The part shown so far.
  std::string_view Visible() const;
  const std::string& Text() const { return _text; }
  int Shown() const { return _shown; }
  // The text's length in characters.
  int Length() const { return static_cast<int>(_ends.size()); }

 private:
  std::string _text;
  std::vector<size_t> _ends;  // the byte after each character
  int _shown = 0;
  float _progress = 0;  // characters owed, the fraction of the next one included
};
