#pragma once
// Typed cheat sequences: the last characters typed are kept (16 of them), and when they end with
// a registered sequence its callback runs once and the memory of what was typed is emptied.
// Sequences are tried in the order they were added. Only development builds create one; the
// shipped game registers nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "input/ring_buffer.h"

class CheatSystem {
 public:
  static constexpr int CHAR_BUFFER_SIZE = 16;

  // Where the typed characters come from.
  class IInputDelegate {
   public:
    virtual ~IInputDelegate() = default;
    // The character typed since the last call, or '\0' when there is none.
    virtual char ReadInput() = 0;
  };

  CheatSystem() : _charBuffer(CHAR_BUFFER_SIZE) {}

  void SetInputDelegate(IInputDelegate* inputDelegate) { _inputDelegate = inputDelegate; }
  // False, with an error logged, when `sequence` is already registered (the first one stays)
  // or empty.
  bool AddCheat(const std::string& sequence, std::function<void()> callback);
  // Forgetting a sequence that was never added does nothing.
  void RemoveCheat(const std::string& sequence);
  void AllowActivation(bool allow) { _allowActivation = allow; }
  // Whether the characters typed end with `cheat`; a match empties what was typed.
  bool IsCheatActivated(const std::string& cheat);
  // Reads one character from the delegate and runs the first sequence it completes.
  void Update();

  int BufferedCount() const { return _charBuffer.Size(); }

 private:
  bool StringFinishWith(const std::string& sequence);

  IInputDelegate* _inputDelegate = nullptr;
  std::vector<std::pair<std::string, std::function<void()>>> _cheats;  // in the order added
  Zuvo::RingBuffer<char> _charBuffer;
  bool _allowActivation = false;  // kept for the callers that set it; nothing reads it yet
};
