#pragma once
// The inventory panel of a level: five slots with the carried items, the selected item's name
// and description, and whether it can be used here. Left and right move along the slots (they
// wrap round), the fill key or confirm uses the selected item, cancel or the inventory key
// closes; a click on a slot uses its item, a click outside the card closes. Greyed items answer
// with a refusal.
#include <array>
#include <string>

#include "engine/math.h"
#include "engine/ui/button.h"
#include "ui/view.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class IInventoryViewDataSource {
 public:
  virtual ~IInventoryViewDataSource() = default;
  virtual int GetItemCount() const = 0;
  // The item's inventory icon path; empty past the count.
  virtual std::string GetItemSprite(int index) const = 0;
  virtual void GetItemTexts(int index, std::string& name, std::string& description) const = 0;
  virtual bool CanItemBeUsed(int index) const = 0;
};

class IInventoryViewHandler {
 public:
  virtual ~IInventoryViewHandler() = default;
  // Uses the item at `index`; -1 closes the panel without using anything.
  virtual void UseItem(int index) = 0;
};

class InventoryView : public View {
 public:
  static constexpr int SLOTS = 5;

  // Filled in by the scene builder.
  std::array<engine::ui::Image*, SLOTS> slotFrames{};
  std::array<engine::ui::Image*, SLOTS> slotIcons{};
  engine::ui::Image* selection = nullptr;
  engine::ui::Text* nameText = nullptr;
  engine::ui::Text* descriptionText = nullptr;
  engine::ui::Text* useText = nullptr;
  engine::ui::Image* fullMarker = nullptr;  // shown beside the hearts while the bag is full

  void Init(IInventoryViewDataSource* dataSource, IInventoryViewHandler* handler);
  void SelectFirstItem() { Select(0); }
  void Select(int slot);
  int Selected() const { return _selected; }
  // Uses the selected slot (the confirm key, a click), or answers with a refusal.
  void UseCurrent();
  void UseSlot(int slot);
  // Closes without using anything (a click beside the card), while the panel takes input.
  void Close();
  bool Refused() const { return _refusedFor > 0; }

 protected:
  void Update() override;
  void OnSetVisible(bool visible) override;

 private:
  void Refresh();
  IInventoryViewDataSource* _source = nullptr;
  IInventoryViewHandler* _handler = nullptr;
  int _selected = -1;
  float _refusedFor = 0;
  bool _openedThisFrame = false;
};

// A slot of the panel: a click uses its item, the pointer entering it selects it.
class InventorySlotButton : public engine::ui::Button {
 public:
  InventoryView* view = nullptr;
  int slot = 0;
  void OnPointerEnter(engine::ui::PointerEventData& e) override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
};
