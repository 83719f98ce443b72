#pragma once
// The world map on screen: the ground of each biome, the steps along the links, decorations,
// the waypoints' icons and picture frames, the hero walking between them and the camera that
// follows him inside the world's camera box. The walk itself is the MapWalker's; this view
// draws it, turns screen taps into world points and answers which frame lies under a tap.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "map/map_access.h"
#include "map/map_walker.h"
#include "ui/view.h"
#include "world/world_map.h"

namespace core {
class LevelDescriptionRegistry;
}
namespace engine {
class Camera;
class Node;
class SpriteRenderer;
}  // namespace engine
class ViewMapPlayer;

class ViewMap : public View {
 public:
  ViewMap();
  ~ViewMap() override;

  // Where the level descriptions come from: they are read after the map scene is built, so
  // the picture frames are laid out on the first ApplyAccess that finds them.
  using LevelsSource = std::function<const core::LevelDescriptionRegistry*()>;
  // Lays the whole map out from the world's content; the frames' thumbnails come from `levels`.
  void Build(WorldMap map, LevelsSource levels);
  const WorldMap& World() const { return _map; }
  MapWalker& Walker() { return *_walker; }
  const MapWalker& Walker() const { return *_walker; }
  ViewMapPlayer* GetPlayer() { return _player; }
  engine::Camera* GetCamera() { return _camera; }

  // Walkable and unlocked flags from the save: locks, icons and finished pictures follow.
  void ApplyAccess(const MapAccess& access);
  // The hero on waypoint `index`, standing, the camera on him.
  void TeleportOnWaypoint(int index);
  // The frame or icon under world point `p`: the waypoint's index, or MapWalker::NONE.
  int WaypointUnder(engine::Vec2 p) const;
  // World point of a screen pixel (y down), and the screen pixel of a waypoint.
  engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;
  engine::Vec2 WaypointScreenPosition(int index) const;
  // The grid size of the level picture on waypoint `index`, read once when the map is built;
  // {0, 0} where there is no readable picture.
  engine::Int2 GridSize(int index) const;
  void CenterCameraOnPlayer();

  // One frame of the map: the walk, the hero's figure, the frames' pictures, the camera.
  void Step(float dt);

  // Whether taps and moves reach the walk (the Navigation state only).
  bool acceptsInput = false;

 private:
  struct Stop {
    engine::Node* node = nullptr;
    engine::SpriteRenderer* dot = nullptr;
    engine::SpriteRenderer* frame = nullptr;
    engine::SpriteRenderer* picture = nullptr;
    engine::SpriteRenderer* lock = nullptr;
    engine::Rect touchArea;  // world units; empty without a frame
    engine::Int2 gridSize;   // the level picture's cells, {0, 0} without one
  };
  void BuildGround(engine::Node* parent);
  void BuildPaths(engine::Node* parent);
  void BuildDecorations(engine::Node* parent);
  void BuildStop(engine::Node* parent, int index);
  void BuildFrame(int index, const core::LevelDescriptionRegistry& levels);
  BiomeID BiomeAtX(float x) const;
  void PlaceCamera();

  WorldMap _map;
  std::unique_ptr<MapWalker> _walker;
  std::vector<Stop> _stops;
  MapAccess _access;
  LevelsSource _levels;
  bool _framesBuilt = false;
  ViewMapPlayer* _player = nullptr;
  engine::Camera* _camera = nullptr;
};
