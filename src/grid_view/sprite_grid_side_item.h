#pragma once
// One clue strip: a row's (left of the grid) or a column's (above it). It holds the line's
// clue numbers in group order, each with a done and a selected flag that choose its colour,
// the strip background, and the drop pictogram at its far end.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class SpriteRenderer;
}
class CharSprite;
class SpriteItemThumbnail;

class SpriteGridSideItem : public engine::Component {
 public:
  struct GroupStatus {
    bool isDone = false;
    bool isSelected = false;
    // The tuning colours: plain, done (greyed), selected, done and selected.
    engine::Color GetTextColor() const;
  };

  SpriteItemThumbnail* item = nullptr;
  engine::Color defaultColor = engine::Color::White();

  // Appends a number (not done, not selected) and paints it.
  void AddGroupText(CharSprite* text);
  // Paints the background in the selection colour or back in `defaultColor`, and every number
  // for its new flags.
  void SetGroupsSelected(bool selected);
  // Marks number `index` done or not; an index outside the list is ignored.
  void SetGroupDone(int index, bool done);

  bool IsSelected() const { return _selected; }
  const std::vector<CharSprite*>& Texts() const { return _texts; }
  const std::vector<GroupStatus>& Statuses() const { return _status; }
  // The strip background (the node's sprite renderer), taken on first use.
  engine::SpriteRenderer* Renderer();

 private:
  void Paint(size_t index);
  engine::SpriteRenderer* _renderer = nullptr;
  std::vector<CharSprite*> _texts;
  std::vector<GroupStatus> _status;
  bool _selected = false;
};
