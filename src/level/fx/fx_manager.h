#pragma once
// The level's effects by id: each id has a template, and Spawn hands out a copy of it placed
// and started. Copies are pooled: Prepare makes them when the level loads, a copy that has
// retired (its object went inactive, as DisableAfterTime does) is handed out again, and when
// every copy of an id is still busy the oldest one starts over. So once the level runs, a
// spawn never creates a node.
#include <array>
#include <functional>
#include <vector>

#include "engine/math.h"
#include "level/fx/fx_id.h"
#include "toolkit/node_handle.h"
#include "ui/view.h"

class FxManager : public View {
 public:
  // Builds one copy of a template under `parent` and returns its node.
  using Template = std::function<engine::Node*(engine::Node* parent)>;

  void AddTemplate(FxID id, Template make);
  bool HasTemplate(FxID id) const;
  // Makes copies of id's template under `parent` until it has `count`, all inactive; they are
  // the most Spawn will ever use at once.
  void Prepare(FxID id, engine::Node* parent, int count);

  // A copy of id's template under `parent` at world `position`, started towards `target` if it
  // is an effect (IFx). Null when the id has no template.
  engine::Node* Spawn(FxID id, engine::Vec3 position, engine::Node* target, engine::Node* parent);

  // Copies ever made for the id (tests: no more after Prepare).
  int CopiesMade(FxID id) const;

 private:
  struct Pool {
    Template make;
    std::vector<Zuvo::NodeHandle> copies;
    std::vector<unsigned> startedAt;  // spawn serial of each copy, to find the oldest
    int capacity = 1;                 // copies Spawn may make before it reuses busy ones
    int made = 0;
  };
  Pool* PoolOf(FxID id);
  const Pool* PoolOf(FxID id) const;
  engine::Node* MakeCopy(Pool& pool, engine::Node* parent);
  int FreeCopy(const Pool& pool) const;
  int OldestCopy(const Pool& pool) const;

  std::array<Pool, FX_ID_COUNT> _pools;
  unsigned _serial = 0;
};
