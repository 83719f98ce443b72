#include "level/fx/fx_manager.h"

#include <algorithm>

#include "engine/node.h"
#include "level/fx/i_fx.h"

FxManager::Pool* FxManager::PoolOf(FxID id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < FX_ID_COUNT ? &_pools[static_cast<size_t>(i)] : nullptr;
}

const FxManager::Pool* FxManager::PoolOf(FxID id) const {
  const int i = static_cast<int>(id);
  return i >= 0 && i < FX_ID_COUNT ? &_pools[static_cast<size_t>(i)] : nullptr;
}

void FxManager::AddTemplate(FxID id, Template make) {
  if (Pool* pool = PoolOf(id)) pool->make = std::move(make);
}

bool FxManager::HasTemplate(FxID id) const {
  const Pool* pool = PoolOf(id);
  return pool && pool->make;
}

int FxManager::CopiesMade(FxID id) const {
  const Pool* pool = PoolOf(id);
  return pool ? pool->made : 0;
}

engine::Node* FxManager::MakeCopy(Pool& pool, engine::Node* parent) {
  engine::Node* node = pool.make && parent ? pool.make(parent) : nullptr;
  if (!node) return nullptr;
  node->SetActive(false);
  pool.copies.push_back(Zuvo::NodeHandle::Of(node));
  pool.startedAt.push_back(0);
  ++pool.made;
  return node;
}

void FxManager::Prepare(FxID id, engine::Node* parent, int count) {
  Pool* pool = PoolOf(id);
  if (!pool || !pool->make) return;
  pool->capacity = std::max(pool->capacity, count);
  pool->copies.reserve(static_cast<size_t>(pool->capacity));
  pool->startedAt.reserve(static_cast<size_t>(pool->capacity));
  while (static_cast<int>(pool->copies.size()) < count)
    if (!MakeCopy(*pool, parent)) break;
}

int FxManager::FreeCopy(const Pool& pool) const {
  for (size_t i = 0; i < pool.copies.size(); ++i)
    if (const engine::Node* node = pool.copies[i].Get(); node && !node->ActiveSelf()) return static_cast<int>(i);
  return -1;
}

int FxManager::OldestCopy(const Pool& pool) const {
  int oldest = -1;
  for (size_t i = 0; i < pool.copies.size(); ++i) {
    if (!pool.copies[i].Get()) continue;
    if (oldest < 0 || pool.startedAt[i] < pool.startedAt[static_cast<size_t>(oldest)]) oldest = static_cast<int>(i);
  }
  return oldest;
}

engine::Node* FxManager::Spawn(FxID id, engine::Vec3 position, engine::Node* target, engine::Node* parent) {
  Pool* pool = PoolOf(id);
  if (!pool || !pool->make) return nullptr;
  // Copies whose parent went away (a level unloaded) are forgotten.
  for (size_t i = pool->copies.size(); i-- > 0;)
    if (!pool->copies[i].Get()) {
      pool->copies.erase(pool->copies.begin() + static_cast<std::ptrdiff_t>(i));
      pool->startedAt.erase(pool->startedAt.begin() + static_cast<std::ptrdiff_t>(i));
    }
  int index = FreeCopy(*pool);
  if (index < 0 && static_cast<int>(pool->copies.size()) < pool->capacity && MakeCopy(*pool, parent))
    index = static_cast<int>(pool->copies.size()) - 1;
  if (index < 0) index = OldestCopy(*pool);  // every copy busy: the oldest starts over
  if (index < 0) return nullptr;
  engine::Node* node = pool->copies[static_cast<size_t>(index)].Get();
  if (parent && node->Parent() != parent) node->SetParent(parent, false);
  pool->startedAt[static_cast<size_t>(index)] = ++_serial;
  // Off and on again, so that its timed parts (DisableAfterTime) count from now.
  node->SetActive(false);
  node->SetWorldPosition(position);
  node->SetActive(true);
  if (IFx* fx = node->GetComponent<IFx>()) fx->Play(target);
  return node;
}
