#pragma once
// Pieces that several scene builders share: the menu button in the pause menu's look, the
// frame behind the selected one, and the screens more than one scene shows (the dialog box,
// how to play).
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "toolkit/button_id.h"

class DialogView;
class SpriteGridView;
class TutorialView;
namespace engine {
class Node;
}
namespace Zuvo {
class Menu;
class MenuButton;
}  // namespace Zuvo

namespace scenes {

// A button in the pause menu's look: paper, gold when selected, swelling while held. Its label
// is the translation of `term`, its first child's text.
Zuvo::MenuButton* MakeTitleButton(engine::Node* parent, const std::string& name, const std::string& term,
                                  Zuvo::ButtonID id, engine::Vec2 position, engine::Vec2 size = {520, 76},
                                  int fontSize = 38);
// A menu over the controls below `node`, whose moves make the navigation sound.
Zuvo::Menu* AddMenu(engine::Node* node);
// Makes the button at `node` play the confirm sound when clicked or submitted.
void AddConfirmSound(engine::Node* node);
// A light frame behind whichever of `buttons` (each of `size`) holds the selection.
void AddSelectionFrame(engine::Node* parent, const std::vector<Zuvo::MenuButton*>& buttons,
                       engine::Vec2 size = {520, 76});

// The dialog box along the bottom of the screen, hidden, over everything else on `canvas`: the
// map shows it for level intros and quest givers. It reads presses from the game's inputs.
DialogView* BuildDialogView(engine::Node* canvas);
// How to play, hidden, over everything else on `canvas` (the title, a level's pause menu).
TutorialView* BuildTutorialView(engine::Node* canvas);

// The level's on-screen controls on its HUD `canvas`, shown only while the player is on touch
// and while `inPlay` says the level is being played: the pad (directional pad, fill, cross) or
// direct touch (the fill/cross toggle), as the controls option says, and the loupe that shows
// the cells under a painting finger. The grid keeps out of the controls' corners.
void BuildTouchControls(engine::Node* canvas, SpriteGridView* grid, std::function<bool()> inPlay);
// The two-button chooser of the on-screen controls (pad or direct touch), shown only on touch,
// under `parent` (a menu's content, beside its card).
void BuildControlsChooser(engine::Node* parent);

}  // namespace scenes
