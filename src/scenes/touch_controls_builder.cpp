// The on-screen controls of a touch screen: the level's pad and toggle, the loupe, and the
// chooser between the two layouts.
#include <utility>

#include "core/game.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "grid_view/sprite_grid_view.h"
#include "grid_view/touch_loupe.h"
#include "persistence/options.h"
#include "scenes/scene_parts.h"
#include "touch/mobile_inputs.h"
#include "touch/mobile_menu_controls.h"
#include "touch/property_toggle.h"
#include "touch/show_based_on_input_type.h"
#include "touch/touch_adapters.h"
#include "touch/touch_controls_layout.h"
#include "touch/touch_controls_placement.h"
#include "touch/touch_dpad.h"
#include "ui/menu_button.h"
#include "ui/screen_shape_placement.h"
#include "ui/ui_builder.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;
using Part = TouchControlsPlacement::Part;

// Keeps `target` on only while the level is being played (not paused, not won or lost).
class ShowWhilePlaying final : public engine::Component {
 public:
  // Should be a node other than the one holding this component, such as a child of it: a component
  // that switched off its own node would no longer be updated to switch it back on.
  engine::Node* target = nullptr;
  // Asked on every LateUpdate, so whatever it captures must outlive this component.
  std::function<bool()> inPlay;

 protected:
  void LateUpdate() override {
    // With either one unset the target keeps the state it has. The test also matters because
    // calling an empty std::function throws.
    if (target && inPlay) target->SetActive(inPlay());
  }
};

// Each part starts with the same 100x100 box in the bottom left corner; `part` is what tells
// TouchControlsPlacement which control it has.
engine::ui::Image* MakeSpriteImage(engine::Node* parent, const std::string& name, const char* sprite, Part part) {
  auto* image = UI::MakePanel(parent, name, UI::Anchors::Point(0, 0), {0, 0}, {100, 100}, engine::Color::White());
  image->SetSprite(engine::Sprite::Load(sprite, 1));
  image->preserveAspect = true;
  image->GetNode()->AddComponent<TouchControlsPlacement>()->part = part;
  return image;
}

// Builds the pad layout's three controls, the pad itself and the fill and cross buttons, all as
// siblings under `root`.
void BuildPad(engine::Node* root) {
  // The pad's plate takes the touches; its arrows only show them.
  engine::ui::Image* plate = MakeSpriteImage(root, "DPad", "Art/Touch/dpad", Part::DPad);
  engine::Node* pad = plate->GetNode();
  pad->AddComponent<TouchDPad>();
  auto* adapter = pad->AddComponent<TouchDPadAdapter>();
  struct Arrow {
    const char* name;
    const char* sprite;
    engine::Vec2 anchor;
    engine::Vec2 half;  // half the arrow's extent, as a share of the plate
    // The address of the adapter's own field, so the loop below can both make the arrow and hand
    // it over.
    engine::ui::Image** slot;
  };
  // Anchor and half extent are shares of the plate, counted from its bottom left. Up, at {0.5,
  // 0.83} with half {0.12, 0.08}, covers 0.38 to 0.62 across and 0.75 to 0.91 up.
  const Arrow arrows[] = {{"Up", "Art/Touch/dpad_arrow_up", {0.5f, 0.83f}, {0.12f, 0.08f}, &adapter->imageUp},
                          {"Down", "Art/Touch/dpad_arrow_down", {0.5f, 0.17f}, {0.12f, 0.08f}, &adapter->imageDown},
                          {"Left", "Art/Touch/dpad_arrow_left", {0.17f, 0.5f}, {0.08f, 0.12f}, &adapter->imageLeft},
                          {"Right", "Art/Touch/dpad_arrow_right", {0.83f, 0.5f}, {0.08f, 0.12f}, &adapter->imageRight}};
  for (const Arrow& a : arrows) {
    // Anchored to the plate, so the plate's own rectangle gives the size on any screen.
    auto* image = UI::MakePanel(pad, a.name, UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {0, 0}, engine::Color::White());
    // The panel was made with no size of its own, so the two anchor corners alone decide its
    // rectangle.
    image->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchors(a.anchor - a.half, a.anchor + a.half);
    image->SetSprite(engine::Sprite::Load(a.sprite, 1));
    image->preserveAspect = true;
    image->raycastTarget = false;
    *a.slot = image;
  }

  for (auto [name, sprite, part, action] :
       {std::tuple{"Fill", "Art/Touch/button_fill", Part::Fill, InputAction::GRID_FILL},
        std::tuple{"Cross", "Art/Touch/button_cross", Part::Cross, InputAction::GRID_CROSS}}) {
    engine::ui::Image* image = MakeSpriteImage(root, name, sprite, part);
    auto* button = image->GetNode()->AddComponent<TouchPadButtonAdapater>();
    button->inputAction = action;
    button->image = image;
  }
}

// Builds the other layout's pair of buttons. Each is a dark plate with the gold ring and then the
// icon over it; the plate holds the PropertyToggle, so ring and icon let touches through to it.
void BuildToggle(engine::Node* root) {
  for (auto [name, sprite, part, fills] :
       {std::tuple{"ToggleFill", "Art/Touch/button_fill", Part::ToggleFill, true},
        std::tuple{"ToggleCross", "Art/Touch/button_cross", Part::ToggleCross, false}}) {
    // A gold ring behind the button that is on, a dark one behind the other.
    auto* back = UI::MakePanel(root, name, UI::Anchors::Point(0, 0), {0, 0}, {100, 100}, {0.1f, 0.08f, 0.07f, 0.75f});
    back->GetNode()->AddComponent<TouchControlsPlacement>()->part = part;
    auto* selected =
        UI::MakePanel(back->GetNode(), "Selected", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Gold);
    selected->raycastTarget = false;
    auto* icon = UI::MakePanel(back->GetNode(), "Icon", UI::Anchors::Stretch(), {0, 0}, {0, 0}, engine::Color::White());
    // A tenth is left free on each side, and that is where the plate or the gold ring shows around
    // the icon.
    icon->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    icon->SetSprite(engine::Sprite::Load(sprite, 1));
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    auto* toggle = back->GetNode()->AddComponent<PropertyToggle>();
    toggle->imageSelected = selected;
    // True for the fill button and false for the cross button, so the two set opposite values of
    // the same property.
    toggle->setValue = fills;
  }
}

// Lays out SPAN by SPAN cells as shares of the frame, so they follow whatever size the frame is
// given. The component sits on the root, which stays on while its content is hidden.
void BuildLoupe(engine::Node* canvas, SpriteGridView* grid) {
  engine::Node* root = UI::MakeRect(canvas, "TouchLoupe", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* loupe = root->AddComponent<TouchLoupe>();
  loupe->gridView = grid;
  auto* frame = UI::MakePanel(root, "Content", UI::Anchors::Point(0, 0), {0, 0}, {200, 200}, UI::Palette::Ink);
  // The frame, like everything inside it, ignores the pointer, so the loupe never takes a touch
  // meant for what lies under it.
  frame->raycastTarget = false;
  loupe->content = frame->GetNode();
  loupe->frame = frame;
  constexpr int N = TouchLoupe::SPAN;
  // A margin of 4% is kept on each side and the rest is split evenly. With a SPAN of 5, for
  // example, a cell's share would be 0.92 / 5 = 0.184 of the frame.
  constexpr float inset = 0.04f, share = (1 - 2 * inset) / N, gap = 0.01f;
  for (int row = 0; row < N; ++row)
    for (int col = 0; col < N; ++col) {
      // Row by row from the top left: y1, the cell's top edge, falls as the row grows. With a SPAN
      // of 5 the middle cell, row 2 and column 2, would be number 12. Cells and crosses share this
      // index.
      const size_t i = static_cast<size_t>(row * N + col);
      const float x0 = inset + share * col, y1 = 1 - inset - share * row;
      // N / 2 rounds down, so this is the true middle only while SPAN is odd.
      if (row == N / 2 && col == N / 2) {
        // The cursor's cell: framed in gold.
        auto* ring = UI::MakePanel(loupe->content, "Cursor", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Gold);
        ring->raycastTarget = false;
        // Reaches one gap beyond the cell's share, exactly to where the neighbours' own padding
        // ends, so the ring meets them without covering them.
        ring->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchors({x0 - gap, y1 - share - gap},
                                                                               {x0 + share + gap, y1 + gap});
      }
      // The middle cell is drawn over its ring and shrinks by three gaps instead of one. With the
      // gap the ring adds outside, a gold band 0.04 of the frame wide stays visible.
      const float pad = row == N / 2 && col == N / 2 ? 3 * gap : gap;
      auto* cell = UI::MakePanel(loupe->content, "Cell" + std::to_string(i), UI::Anchors::Stretch(), {0, 0}, {0, 0},
                                 engine::Color::White());
      cell->raycastTarget = false;
      cell->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchors({x0 + pad, y1 - share + pad},
                                                                             {x0 + share - pad, y1 - pad});
      loupe->cells[i] = cell;
      auto* cross =
          UI::MakePanel(cell->GetNode(), "Cross", UI::Anchors::Stretch(), {0, 0}, {0, 0}, engine::Color::White());
      cross->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchors({0.15f, 0.15f}, {0.85f, 0.85f});
      cross->SetSprite(engine::Sprite::Load("Art/Touch/loupe_cross", 1));
      cross->preserveAspect = true;
      cross->raycastTarget = false;
      loupe->crosses[i] = cross;
    }
  // Only the content is hidden; switching off the root would stop the loupe component too.
  loupe->content->SetActive(false);
}

// Asks the options on each call, so the grid's callback below goes by the layout set at that
// moment.
bool PadLayout() { return Options().Controls() == Options::OPTIONS_CONTROLS_PAD; }
}  // namespace

// Visibility is decided at two nested nodes: `gate` follows whether the level is in play, `mobile`
// inside it follows the device. The controls show only when both are on, and neither switch
// overwrites the other.
void BuildTouchControls(engine::Node* canvas, SpriteGridView* grid, std::function<bool()> inPlay) {
  engine::Node* root = UI::MakeRect(canvas, "TouchControls", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  // Built switched off, so that every part starts (and shows for the device in use) complete.
  root->SetActive(false);
  engine::Node* gate = UI::MakeRect(root, "WhilePlaying", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  // Placed on the root and not on the gate it switches, so it keeps running while the gate is off.
  auto* playing = root->AddComponent<ShowWhilePlaying>();
  playing->target = gate;
  playing->inPlay = std::move(inPlay);
  engine::Node* mobile = UI::MakeRect(gate, "Mobile", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* inputs = mobile->AddComponent<MobileInputs>();
  // Both layouts are built in full whatever the current option is; MobileInputs gets the root of
  // each.
  inputs->padControlsRoot = UI::MakeRect(mobile, "Pad", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  inputs->touchControlsRoot = UI::MakeRect(mobile, "Direct", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  BuildPad(inputs->padControlsRoot);
  BuildToggle(inputs->touchControlsRoot);
  // A tap pauses, as the pause key does.
  engine::ui::Image* pause = MakeSpriteImage(mobile, "Pause", "Art/Touch/button_pause", Part::Pause);
  pause->GetNode()->AddComponent<TouchButtonAdapter>()->inputAction = InputAction::PAUSE;
  // And the bag opens as the inventory key does.
  engine::ui::Image* bag = MakeSpriteImage(mobile, "Bag", "Art/UI/bag", Part::Bag);
  bag->GetNode()->AddComponent<TouchButtonAdapter>()->inputAction = InputAction::INVENTORY;
  // On the gate, one level above the node it shows or hides.
  gate->AddComponent<ShowBasedOnInputType>()->mobileObjectRoot = mobile;
  root->SetActive(true);
  // A sibling of the controls, added after them: it draws over them and is not switched by the
  // gate.
  BuildLoupe(canvas, grid);
  // A grid laid out while the player is on touch leaves the controls' corners free.
  if (grid)
    grid->keepOutOf = [](engine::Int2 screen) {
      Game* game = Game::Get();
      // An empty list reserves nothing, so without a game or away from touch the grid may use the
      // whole screen.
      if (!game || !game->deviceUse.IsTouch()) return std::vector<engine::Rect>{};
      return TouchControlsLayout::For(screen).KeepOut(PadLayout());
    };
}

// Builds the two-way choice of layout. The root carries the placement and the device check, and
// only Content is shown or hidden.
void BuildControlsChooser(engine::Node* parent) {
  engine::Node* root = UI::MakeRect(parent, "ControlsChooser", UI::Anchors::Point(0.5f, 0.5f), {590, -87}, {380, 560});
  root->SetActive(false);  // switched on complete
  // Beside the pause card on a wide screen, under it on a tall one.
  auto* placement = root->AddComponent<ScreenShapePlacement>();
  // Anchor, position, scale. The wide values repeat those the root was made with; the tall ones
  // centre it 860 below the middle at 1.3 times the size.
  placement->wide = {{0.5f, 0.5f}, {590, -87}, 1};
  placement->tall = {{0.5f, 0.5f}, {0, -860}, 1.3f};
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  root->AddComponent<ShowBasedOnInputType>()->mobileObjectRoot = content;
  UI::MakePanel(content, "Card", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Ink);
  UI::MakeTermText(content, "Title", "options_controls", 40, UI::Palette::Gold, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 1), {0, -44}, {360, 60});
  // Made before the choices so that it lies behind them. At 176 against their 120 it shows as a
  // gold rim 28 wide.
  auto* marker =
      UI::MakePanel(content, "Selector", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {176, 176}, UI::Palette::Gold);
  marker->raycastTarget = false;
  auto* chooser = content->AddComponent<MobileMenuControls>();
  chooser->selector = marker->GetNode();
  struct Choice {
    const char* name;
    const char* term;
    const char* sprite;
    float y;
    // Points at the chooser's field for this button, filled at the end of each pass.
    Zuvo::MenuButton** slot;
  };
  for (const Choice& c :
       {Choice{"Pad", "CONTROLS_PAD_PHONE", "Art/Touch/choose_pad", 95, &chooser->padButton},
        Choice{"Touch", "CONTROLS_TOUCH_TABLET", "Art/Touch/choose_touch", -135, &chooser->touchButton}}) {
    auto* image =
        UI::MakePanel(content, c.name, UI::Anchors::Point(0.5f, 0.5f), {0, c.y}, {120, 120}, UI::Palette::Paper);
    auto* button = image->GetNode()->AddComponent<Zuvo::MenuButton>();
    button->targetGraphic = image;
    // Normal, highlighted and selected look alike on purpose: the gold marker shows the choice,
    // and the button's own colour changes only while it is pressed.
    button->colors.normalColor = UI::Palette::Paper;
    button->colors.highlightedColor = UI::Palette::Paper;
    button->colors.selectedColor = UI::Palette::Paper;
    button->colors.pressedColor = {0.85f, 0.8f, 0.7f, 1};
    // The negative size shrinks the stretched icon to 100x100 inside the 120 button.
    auto* icon =
        UI::MakePanel(image->GetNode(), "Icon", UI::Anchors::Stretch(), {0, 0}, {-20, -20}, engine::Color::White());
    icon->SetSprite(engine::Sprite::Load(c.sprite, 1));
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // Anchored to the button's bottom edge and centred 30 below it, so the label hangs outside the
    // square. With its raycast off, a press on the words does not count as one on the button.
    UI::MakeTermText(image->GetNode(), "Label", c.term, 26, UI::Palette::Paper, TextAnchor::MiddleCenter,
                     UI::Anchors::Point(0.5f, 0), {0, -30}, {300, 40})
        ->raycastTarget = false;
    *c.slot = button;
  }
  // Last, once both buttons and the marker are in the chooser's fields, so its components start
  // with everything set.
  root->SetActive(true);
}

}  // namespace scenes
