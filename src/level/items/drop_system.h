#pragma once
// Items that drop onto the grid during a level: which item a biome gives (weighted), when a
// drop happens (not in the first seconds, then a roll now and then, a pause after each drop,
// a few per level at most), and the drops lying on the clue strips until they expire.
#include <string>
#include <vector>

#include "engine/resources.h"
#include "toolkit/biome_id.h"
#include "toolkit/item_id.h"

// The drop weights of every biome ("DropRates").
class DropRates {
 public:
  struct ItemDrop {
    ItemID itemID = ItemID::None;
    float weight = 0;
  };
  struct BiomeDrops {
    BiomeID biomeID = BiomeID::Village;
    std::vector<ItemDrop> items;
    // Weighted by `weight`, from a uniform draw in [0, 1]. None when no weight is positive; a
    // draw that rounding leaves past the last weight gives the last item that has weight.
    ItemID GetRandomItem(float draw) const;
  };

  // Reads "biomeDrops"; a bad entry is reported (naming `source`) and skipped.
  bool ReadFrom(const engine::Json& json, const std::string& source);
  // None for a biome with no entry.
  ItemID GetRandomItem(BiomeID biome, float draw) const;
  const std::vector<BiomeDrops>& Biomes() const { return _biomes; }

 private:
  std::vector<BiomeDrops> _biomes;
};

class IDropSystemHandler {
 public:
  virtual ~IDropSystemHandler() = default;
  virtual void DropItem(ItemID itemID, float dropLifeTime) = 0;
};

class DropSystem {
 public:
  struct Tuning {
    int maxDropPerLevel = 3;
    float noDropBefore = 20;
    float dropPeriod = 5;
    float dropChanceEachPeriod = 0.2f;
    float dropLifeTime = 10;
  };

  void Init(BiomeID biome, const DropRates* rates, IDropSystemHandler* handler, const Tuning& tuning);
  // One frame of the playing level. `canDrop` is false while the inventory is full: then no
  // timer runs. `draw` gives uniform numbers in [0, 1] from the play stream.
  template <class Draw>
  void Update(float dt, bool canDrop, Draw&& draw) {
    if (!canDrop) return;
    if (_delay > 0) {
      _delay -= dt;
      return;
    }
    if (dropCount >= _tuning.maxDropPerLevel) return;
    _timeCounter += dt;
    if (_timeCounter < _tuning.dropPeriod) return;
    _timeCounter = 0;
    // A chance of 0 never drops, even on a draw of exactly 0.
    if (_tuning.dropChanceEachPeriod <= 0 || draw() > _tuning.dropChanceEachPeriod) return;
    const ItemID item = _rates ? _rates->GetRandomItem(_biome, draw()) : ItemID::None;
    if (item == ItemID::None) return;
    ++dropCount;
    if (_handler) _handler->DropItem(item, _tuning.dropLifeTime);
    _delay = _tuning.dropLifeTime;
  }

  int dropCount = 0;

 private:
  BiomeID _biome = BiomeID::Village;
  const DropRates* _rates = nullptr;
  IDropSystemHandler* _handler = nullptr;
  Tuning _tuning;
  float _timeCounter = 0;
  float _delay = 0;
};

// A drop lying on the end of a row's or a column's clue strip until `disappearTime`.
struct Drop {
  ItemID itemID = ItemID::None;
  bool isRow = false;
  int lineIndex = 0;
  float disappearTime = 0;
  friend bool operator==(const Drop&, const Drop&) = default;
};
