/*
 * Keeps a clue strip's colours in step with its flags: a change to a number's done or selected
 * flag is stored in _status and painted at once. _texts and _status grow together, so one index
 * finds a number and its flags.
 */
#include "grid_view/sprite_grid_side_item.h"

#include "core/cvar_list.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "grid_view/char_sprite.h"

engine::Color SpriteGridSideItem::GroupStatus::GetTextColor() const {
  const core::CVarList* cv = core::CVarList::Get();
  if (isDone) return isSelected ? cv->gridNumberColorDoneSelected : cv->gridNumberColorDone;
  return isSelected ? cv->gridNumberColorSelected : cv->gridNumberColor;
}

engine::SpriteRenderer* SpriteGridSideItem::Renderer() {
  // A failed lookup is not remembered, so the next call tries again.
  if (!_renderer && GetNode()) _renderer = GetNode()->GetComponent<engine::SpriteRenderer>();
  return _renderer;
}

// Expects an index already in range. A null text keeps its slot, so later indices still match, and
// is skipped.
void SpriteGridSideItem::Paint(size_t index) {
  if (_texts[index]) _texts[index]->SetColor(_status[index].GetTextColor());
}

void SpriteGridSideItem::AddGroupText(CharSprite* text) {
  _texts.push_back(text);
  _status.push_back(GroupStatus{});
  Paint(_texts.size() - 1);
}

void SpriteGridSideItem::SetGroupsSelected(bool selected) {
  _selected = selected;
  if (engine::SpriteRenderer* r = Renderer())
    r->SetColor(selected ? core::CVarList::Get()->gridSideColorSelected : defaultColor);
  for (size_t i = 0; i < _status.size(); ++i) {
    _status[i].isSelected = selected;
    Paint(i);
  }
}

void SpriteGridSideItem::SetGroupDone(int index, bool done) {
  if (index < 0 || static_cast<size_t>(index) >= _status.size()) return;
  _status[static_cast<size_t>(index)].isDone = done;
  Paint(static_cast<size_t>(index));
}
