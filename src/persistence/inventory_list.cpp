#include "persistence/inventory_list.h"

bool InventoryList::Add(ItemID item) {
  if (IsFull() || item == ItemID::None) return false;
  _items.push_back(item);
  return true;
}

void InventoryList::RemoveAt(int index) {
  if (index >= 0 && index < Count()) _items.erase(_items.begin() + index);
}
