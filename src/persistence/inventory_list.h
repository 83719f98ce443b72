#pragma once
// The items the hero carries between levels: a list in slot order with a fixed capacity.
#include <vector>

#include "toolkit/item_id.h"

class InventoryList {
 public:
  static constexpr int INVENTORY_CAPACITY = 5;

  explicit InventoryList(int capacity = INVENTORY_CAPACITY) : _capacity(capacity) {}

  int Capacity() const { return _capacity; }
  int Count() const { return static_cast<int>(_items.size()); }
  // At or past capacity counts as full, so a file holding too many items still reads as full.
  bool IsFull() const { return Count() >= _capacity; }
  const std::vector<ItemID>& Items() const { return _items; }
  // Appends the item unless the inventory is full; true when it was added.
  bool Add(ItemID item);
  void RemoveAt(int index);

  void SetContent(std::vector<ItemID> items, int capacity) {
    _items = std::move(items);
    _capacity = capacity;
  }

 private:
  std::vector<ItemID> _items;
  int _capacity;
};
