#pragma once
// The dialog box: the speaker's name, the line typing itself out, and the speaker's portrait on
// the left (the hero) or on the right (everybody else). It can be driven page by page from
// outside (SetText, IsTextAnimFinished, SkipTextAnim), or play a whole dialog by itself: a
// press (the confirm action, a click or a tap) while a line is typing shows it whole, the next
// press turns to the following page, and the press after the last page ends the dialog.
#include <functional>
#include <optional>
#include <string>

#include "audio/dialog_music_mix.h"
#include "input/input_action.h"
#include "ui/story.h"
#include "ui/typewriter.h"
#include "ui/view.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class DialogView : public View {
 public:
  engine::ui::Text* characterNameText = nullptr;
  engine::Node* characterNameRoot = nullptr;  // the name's plate, hidden while there is no name
  engine::ui::Text* contentText = nullptr;
  engine::Node* leftPortraitRoot = nullptr;
  engine::Node* rightPortraitRoot = nullptr;
  engine::ui::Image* leftPortraitImage = nullptr;
  engine::ui::Image* rightPortraitImage = nullptr;
  // Where presses are read while the view plays a dialog by itself; without it, only Press().
  const Zuvo::IInputManager<InputAction>* inputs = nullptr;
  Typewriter typewriter;

  void SetCharacterName(const std::string& name);
  // Shows `picture` (a picture path; empty for none) on one side and hides the other side.
  void SetPortrait(bool isLeft, const std::string& picture);
  // Puts `text` in the box and starts typing it from its first letter.
  void SetText(const std::string& text);
  bool IsTextAnimFinished() const { return typewriter.IsFinished(); }
  void SkipTextAnim();
  void ResetTypewriterEffect(const std::string& text);

  // Shows the view and plays `dialog` (kept, not copied) from its first page. Each page shows
  // its own speaker's name, or `fixedName` on every page when given (a quest giver). When the
  // last page is passed the view hides and `onFinished` runs.
  void Play(const DialogData* dialog, std::function<void()> onFinished, std::optional<std::string> fixedName = {});
  bool IsPlaying() const { return _playing; }
  // A press while playing: completes the line still typing, else turns the page or ends.
  void Press();
  const Story& GetStory() const { return _story; }

 protected:
  static constexpr float BLIP_INTERVAL = 0.09f;
  void Update() override;
  void OnDisable() override;
  void OnSetVisible(bool visible) override;

 private:
  void ShowPage();
  void ShowTyped();
  Story _story;
  bool _playing = false;
  std::optional<std::string> _fixedName;
  std::function<void()> _onFinished;
  // A dialog started by a press does not take that same press as its first.
  long long _startFrame = -1;
  Zuvo::DialogMusicMix _musicMix;
  float _blipClock = 0;  // seconds of typing since the last blip
};
