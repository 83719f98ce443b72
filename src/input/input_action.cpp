#include "input/input_action.h"

template class Zuvo::InputManager<InputAction>;

void BindGameKeys(Zuvo::InputManager<InputAction>& inputs) {
  using engine::Keys::Letter;
  using Pad = Zuvo::PadKeyCode;
  namespace K = engine::Keys;

  inputs.AddKey(InputAction::UI_OK, K::Return, Pad::A);
  inputs.AddKey(InputAction::UI_CANCEL, K::Escape, Pad::B);
  inputs.AddKey(InputAction::LEFT, K::Left, Pad::None);
  inputs.AddKey(InputAction::RIGHT, K::Right, Pad::None);
  inputs.AddKey(InputAction::UP, K::Up, Pad::None);
  inputs.AddKey(InputAction::DOWN, K::Down, Pad::None);
  inputs.AddKey(InputAction::SELECT_NEXT_ENEMY, Letter('D'), Pad::LB);
  inputs.AddKey(InputAction::SELECT_PREVIOUS_ENEMY, Letter('S'), Pad::RB);
  inputs.AddKey(InputAction::PAUSE, K::Escape, Pad::Start);
  inputs.AddKey(InputAction::INVENTORY, Letter('I'), Pad::Y);
  inputs.AddKey(InputAction::GRID_FILL, Letter('X'), Pad::A);
  inputs.AddKey(InputAction::GRID_CROSS, Letter('C'), Pad::B);
  inputs.AddKey(InputAction::TOGGLE_MUSIC, Letter('M'));
  inputs.AddKey(InputAction::NEXT_MUSIC, Letter('N'));
}
