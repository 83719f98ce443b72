/*
 * Turns the world's waypoint data into a tree of sprites, then moves the hero and the camera
 * through it. Build lays out the ground, paths, decorations, stops and hero, while the level
 * frames wait for ApplyAccess because they need the level descriptions. ApplyAccess also tells the
 * walker where it may go and switches what each stop shows. Step advances the walker and passes
 * its position on to the figure and the camera. `_stops` runs parallel to the map's waypoints, so
 * one index serves both.
 */
#include "map/view_map.h"

#include <algorithm>
#include <cmath>

#include "core/level_description_registry.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "map/map_art.h"
#include "map/view_map_player.h"

namespace {

// World size of one texel; offsets written as a number times TEXEL are measured in the art's own
// pixels.
constexpr float TEXEL = 1.0f / MapArt::PIXELS_PER_UNIT;
// Drawing order of the map's layers, back to front; props and decorations sort by their feet.
constexpr int ORDER_GROUND = -3000, ORDER_PATH = -2900, ORDER_PROPS = 0, ORDER_DOT = 3000, ORDER_HERO = 3100,
              ORDER_FRAME = 4000;

// `at` is relative to `parent`: under a stop's node it is an offset from the waypoint. The sprite
// may be null, as it is for the hero's body until its first frame is set.
engine::SpriteRenderer* AddSprite(engine::Node* parent, const std::string& name, engine::SpritePtr sprite,
                                  engine::Vec2 at, int order) {
  engine::Node* node = parent->CreateChild(name);
  node->SetLocalPosition({at.x, at.y, 0});
  auto* r = node->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(std::move(sprite));
  r->SetSortingOrder(order);
  return r;
}

// Lower feet give a higher order, so what stands nearer the bottom is drawn in front: y = 2 gives
// -40, y = -1.5 gives 30. The result stays between the paths and the dots while y is within about
// 140 units of zero.
int FeetOrder(float y) { return ORDER_PROPS - static_cast<int>(std::lround(y * 20)); }

const char* BiomeFolder(BiomeID biome) { return BiomeName(biome); }

// A small deterministic mix, so that each waypoint's decorations stay where they are.
uint32_t Mix(uint32_t v) {
  // Unsigned arithmetic wraps, and each of these steps can be undone, so two different inputs
  // never give the same result.
  v ^= v >> 16;
  v *= 0x7feb352du;
  v ^= v >> 15;
  v *= 0x846ca68bu;
  v ^= v >> 16;
  return v;
}

// Projects `p` on the line through `a` and `b` and clamps the fraction to the segment's ends. With
// a = (0, 0), b = (4, 0) and p = (6, 0) the fraction 1.5 becomes 1 and the distance is 2. A
// segment of no length uses fraction 0, which gives the distance to `a`.
float SegmentDistance(MapPoint p, MapPoint a, MapPoint b) {
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float len2 = vx * vx + vy * vy;
  float t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

const std::vector<std::string>& Decorations(BiomeID biome) {
  // Rows are indexed by the biome's number, so they must keep the order of BiomeID. Each row needs
  // at least one name, because BuildDecorations takes a remainder by the row's size.
  static const std::vector<std::string> table[BIOME_COUNT] = {
      {"deco_cottage", "deco_apple_tree", "deco_fence", "deco_well", "deco_flowers"},
      {"deco_windmill", "deco_wheat_sheaf", "deco_scarecrow", "deco_poppies"},
      {"deco_pine", "deco_oak", "deco_toadstool", "deco_stump", "deco_bramble"},
      {"deco_reeds", "deco_stilt_hut", "deco_lily_pond", "deco_dead_tree"},
      {"deco_crystal", "deco_amethyst", "deco_boulder", "deco_torch", "deco_stalagmite"},
      {"deco_cactus", "deco_pyramid", "deco_palm", "deco_bones"},
      {"deco_lighthouse", "deco_shell", "deco_beach_rock", "deco_rowboat"},
      {"deco_mangrove_tree", "deco_roots", "deco_web", "deco_fern"},
      {"deco_snow_pine", "deco_snowy_rock", "deco_ice_shard", "deco_cairn"},
      {"deco_lava_rock", "deco_vent", "deco_charred_tree", "deco_obsidian"},
  };
  return table[static_cast<int>(biome)];
}

}  // namespace

// The walker exists on the empty map before Build, so Walker() has an object to return from the
// start. `_map` must stay declared ahead of `_walker`, as it is handed over here.
ViewMap::ViewMap() : _walker(std::make_unique<MapWalker>(_map)) {}
ViewMap::~ViewMap() = default;

void ViewMap::Build(WorldMap map, LevelsSource levels) {
  _map = std::move(map);
  _levels = std::move(levels);
  _framesBuilt = false;
  // Made anew once `_map` holds the new content, so no walk on the former map carries over.
  _walker = std::make_unique<MapWalker>(_map);
  engine::Node* root = GetNode();
  auto* cameraNode = root->CreateChild("MapCamera");
  _camera = cameraNode->AddComponent<engine::Camera>();
  _camera->backgroundColor = {0.10f, 0.09f, 0.08f, 1};
  cameraNode->SetLocalPosition({0, 0, -10});
  engine::Node* world = root->CreateChild("World");
  BuildGround(world->CreateChild("Ground"));
  BuildPaths(world->CreateChild("Paths"));
  BuildDecorations(world->CreateChild("Decorations"));
  engine::Node* stops = world->CreateChild("Waypoints");
  // Sized in full before the loop, since BuildStop writes to its entry by index and keeps a
  // reference to it while working.
  _stops.assign(static_cast<size_t>(_map.Count()), Stop{});
  for (int i = 0; i < _map.Count(); ++i) BuildStop(stops, i);
  engine::Node* hero = world->CreateChild("Hero");
  _player = hero->AddComponent<ViewMapPlayer>();
  _player->body = AddSprite(hero, "Body", nullptr, {0, 0}, ORDER_HERO);
  // None loads the boy's frames, so the figure has something to show until a hero is chosen.
  _player->SetGender(Gender::None);
  _access = ComputeMapAccess(_map, [](const std::string&) { return false; });
  // Comes last because it poses the player and places the camera made above. A map without
  // waypoints has no index 0 to stand on.
  if (_map.Count() > 0) TeleportOnWaypoint(0);
}

BiomeID ViewMap::BiomeAtX(float x) const {
  // The biome of the waypoint nearest along the map's length.
  BiomeID best = BiomeID::Village;
  float bestDistance = 1e30f;
  for (const WaypointData& w : _map.Waypoints()) {
    const float d = std::abs(w.position.x - x);
    // The strict comparison lets the earlier waypoint win a tie: with waypoints at x 2 and 6, x =
    // 4 takes the first. Without waypoints the answer stays Village.
    if (d < bestDistance) {
      bestDistance = d;
      best = w.biome;
    }
  }
  return best;
}

void ViewMap::BuildGround(engine::Node* parent) {
  const MapBox& box = _map.CameraBox();
  const float tile = 64 * TEXEL;
  engine::SpritePtr grounds[BIOME_COUNT];
  for (int b = 0; b < BIOME_COUNT; ++b)
    grounds[b] =
        MapArt::Load(std::string("Art/Map/Biomes/") + BiomeFolder(static_cast<BiomeID>(b)) + "/ground", {0, 0});
  // Starts on a multiple of the tile size at or left of the box's edge, so the edge is covered.
  // With tiles of 2 units and an edge at -3 the first column stands at -4. The sprites' pivot is
  // their lower left corner, hence the plain {x, y} below.
  for (float x = std::floor(box.min.x / tile) * tile; x < box.max.x; x += tile) {
    // The biome is taken at the middle of the column, so a column of tiles is all of one biome.
    const auto& sprite = grounds[static_cast<int>(BiomeAtX(x + tile / 2))];
    for (float y = std::floor(box.min.y / tile) * tile; y < box.max.y; y += tile)
      AddSprite(parent, "Tile", sprite, {x, y}, ORDER_GROUND);
  }
}

void ViewMap::BuildPaths(engine::Node* parent) {
  engine::SpritePtr steps[BIOME_COUNT];
  for (int b = 0; b < BIOME_COUNT; ++b)
    steps[b] = MapArt::Load(std::string("Art/Map/Biomes/") + BiomeFolder(static_cast<BiomeID>(b)) + "/path");
  const float spacing = 12 * TEXEL;
  for (int i = 0; i < _map.Count(); ++i) {
    const WaypointData& from = _map.At(i);
    for (int j : from.links) {
      // A link to an index outside the map is skipped, as there is no position to draw towards.
      if (!_map.IsIndex(j)) continue;
      const MapPoint a = from.position, b = _map.At(j).position;
      const float length = std::hypot(b.x - a.x, b.y - a.y);
      // Rounded down, after which the steps spread evenly over the whole length. A link 5.2
      // spacings long gives 5 parts and four steps, at 0.2, 0.4, 0.6 and 0.8. Both ends stay free
      // for the dots, and a link shorter than two spacings gets no step.
      const int count = std::max(1, static_cast<int>(length / spacing));
      for (int k = 1; k < count; ++k) {
        const float t = static_cast<float>(k) / count;
        // The look changes halfway along the link; a step exactly in the middle already belongs to
        // the far waypoint.
        const BiomeID biome = t < 0.5f ? from.biome : _map.At(j).biome;
        AddSprite(parent, "Step", steps[static_cast<int>(biome)], {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t},
                  ORDER_PATH);
      }
    }
  }
}

void ViewMap::BuildDecorations(engine::Node* parent) {
  // Two tries a waypoint, above or below the path, kept clear of every link, waypoint and frame.
  for (int i = 0; i < _map.Count(); ++i) {
    const WaypointData& w = _map.At(i);
    const auto& names = Decorations(w.biome);
    for (uint32_t k = 0; k < 2; ++k) {
      // One mixed number decides the whole try: the lowest bit the side, higher bits the sideways
      // shift, the height and the name. `i` is made unsigned first so that the multiplication
      // wraps instead of overflowing a signed int.
      const uint32_t r = Mix(static_cast<uint32_t>(i) * 2654435761u + k * 40503u + 17u);
      const float side = (r & 1) ? 1.0f : -1.0f;
      // Lands from 1.00 left to 0.99 right of the waypoint and from 1.30 to 2.79 above or below
      // it. A remainder of 150, for example, shifts by 150 / 100 - 1 = 0.5 to the right.
      const MapPoint p{w.position.x + (static_cast<float>((r >> 1) % 200) / 100.0f - 1.0f),
                       w.position.y + side * (1.3f + static_cast<float>((r >> 9) % 150) / 100.0f)};
      bool clear = true;
      // Tests the waypoints up to six places before and after `i` in the list, and the links that
      // start at them. It therefore relies on neighbours on the map also standing close together
      // in the list.
      for (int a = std::max(0, i - 6); a < std::min(_map.Count(), i + 7) && clear; ++a) {
        const WaypointData& other = _map.At(a);
        if (std::hypot(other.position.x - p.x, other.position.y - p.y) < 1.4f) clear = false;
        // Nor in or just under a level's picture frame, which stands up to 94 texels above it.
        const float dx = p.x - other.position.x, dy = p.y - other.position.y;
        if (other.typeID == WaypointTypeID::Level && !other.IsQuest() && std::abs(dx) < 1.4f && dy > -1.0f && dy < 2.9f)
          clear = false;
        for (int b : other.links)
          if (_map.IsIndex(b) && SegmentDistance(p, other.position, _map.At(b).position) < 0.9f) clear = false;
      }
      // A blocked spot is given up, not moved, so a waypoint ends up with none, one or two
      // decorations.
      if (!clear) continue;
      const std::string& name = names[(r >> 17) % names.size()];
      AddSprite(parent, name,
                MapArt::Load(std::string("Art/Map/Biomes/") + BiomeFolder(w.biome) + "/" + name, {0.5f, 0}), {p.x, p.y},
                FeetOrder(p.y));
    }
  }
}

void ViewMap::BuildStop(engine::Node* parent, int index) {
  const WaypointData& w = _map.At(index);
  Stop& stop = _stops[static_cast<size_t>(index)];
  stop.node = parent->CreateChild("Waypoint" + std::to_string(index));
  // The node stands on the waypoint, so the sprites below are placed by offsets. The touch area is
  // in world units and adds the waypoint's position back.
  stop.node->SetLocalPosition({w.position.x, w.position.y, 0});
  const MapPoint at{0, 0};
  const char* dot = "dot_level";
  if (w.typeID == WaypointTypeID::Teleporter) dot = "dot_teleporter";
  if (w.typeID == WaypointTypeID::Shop) dot = "dot_shop";
  // Tested last, so a quest waypoint gets the quest dot whatever its type chose before.
  if (w.IsQuest()) dot = "dot_quest";
  stop.dot =
      AddSprite(stop.node, "Dot", MapArt::Load(std::string("Art/Map/Waypoints/") + dot), {at.x, at.y}, ORDER_DOT);
  // Props beside the stop: the gate stands on the teleporter, the shop and the quest giver
  // beside their waypoints. The gate and the shop are what a player clicks to use them (there
  // is no select button on the map), so each is its waypoint's touch area.
  auto propTouchArea = [&](engine::SpriteRenderer* prop) {
    // Without a sprite there is no size to measure; the touch area stays empty and WaypointUnder
    // passes over it.
    if (!prop || !prop->GetSprite()) return;
    const engine::Vec2 size = prop->GetSprite()->Size();
    const engine::Vec3 at = prop->GetNode()->LocalPosition();
    // The props' pivot is the middle of their bottom edge, so the area starts half a width to the
    // left. A shop at x = 10 with an offset of 1.1 and a sprite 2 wide covers 10.1 to 12.1.
    stop.touchArea = {w.position.x + at.x - size.x / 2, w.position.y + at.y, size.x, size.y};
  };
  if (w.typeID == WaypointTypeID::Teleporter)
    propTouchArea(AddSprite(stop.node, "Gate", MapArt::Load("Art/Map/Waypoints/teleporter", {0.5f, 0}), {0, -3 * TEXEL},
                            FeetOrder(w.position.y)));
  if (w.typeID == WaypointTypeID::Shop)
    propTouchArea(AddSprite(stop.node, "Shop", MapArt::Load("Art/Map/Waypoints/shop", {0.5f, 0}), {1.1f, 0.05f},
                            FeetOrder(w.position.y + 0.05f)));
  if (w.IsQuest())
    AddSprite(stop.node, "QuestGiver", MapArt::Load("Art/Map/Waypoints/quest_giver", {0.5f, 0}), {0.6f, -0.1f},
              FeetOrder(w.position.y - 0.1f));
}

// Adds the frame, picture and lock to a stop that already has its dot. Each early return leaves
// the stop without a frame, and ApplyAccess then skips its null picture and lock.
void ViewMap::BuildFrame(int index, const core::LevelDescriptionRegistry& levels) {
  const WaypointData& w = _map.At(index);
  Stop& stop = _stops[static_cast<size_t>(index)];
  // A level waypoint without a level name has been reported with the map's content.
  if (w.typeID != WaypointTypeID::Level || w.IsQuest() || w.levelName.empty()) return;
  // The picture frame of the level's size, its tail on the waypoint 42 texels up.
  const core::LevelDescription* desc = levels.Find(w.levelName);
  std::shared_ptr<const engine::Picture> thumb = desc ? engine::Resources::LoadPicture(desc->thumbnail) : nullptr;
  if (!thumb) return;
  const int gw = thumb->width, gh = thumb->height;
  // Stored before the frame is chosen, so GridSize also answers for a picture whose size has no
  // frame in the table.
  stop.gridSize = {gw, gh};
  struct Size {
    int w, h, frameW, frameH, scale;
  };
  // Picture size in cells, frame size in texels, then texels per cell. A frame is the scaled
  // picture plus 4 texels left, right and above and 8 below: 10x10 at scale 3 is 30 texels, giving
  // 30 + 8 = 38 by 30 + 12 = 42. A new row must keep these margins, since the offsets below use
  // them.
  static const Size sizes[] = {
      {5, 5, 28, 32, 4}, {10, 10, 38, 42, 3}, {15, 15, 38, 42, 2}, {20, 15, 48, 42, 2}, {20, 20, 48, 52, 2}};
  const Size* size = nullptr;
  for (const Size& s : sizes)
    if (s.w == gw && s.h == gh) size = &s;
  if (!size) return;
  const std::string frameName = "frame_" + std::to_string(gw) + "x" + std::to_string(gh);
  const float lift = 42 * TEXEL;
  stop.frame =
      AddSprite(stop.node, "Frame", MapArt::Load("Art/Map/Waypoints/" + frameName, {0.5f, 0}), {0, lift}, ORDER_FRAME);
  // The frame's pivot is the middle of its bottom edge, so its left side lies half a width back:
  // -24 texels for a frame 48 wide.
  const float left = -size->frameW / 2.0f * TEXEL;
  // Fewer pixels per unit make the sprite larger: dividing by the scale lets one picture pixel
  // cover `scale` texels.
  auto pictureSprite = engine::Sprite::Load(desc->thumbnail, MapArt::PIXELS_PER_UNIT / size->scale);
  if (pictureSprite) {
    // The pivot is changed on a copy, so the loaded sprite keeps its own for whoever else holds
    // it.
    auto s = std::make_shared<engine::Sprite>(*pictureSprite);
    s->pivot = {0, 0};
    stop.picture = AddSprite(stop.node, "Picture", s, {left + 4 * TEXEL, lift + 8 * TEXEL}, ORDER_FRAME + 1);
  }
  // The lock sits in the middle of the picture, not of the frame. For 10x10 that is 4 + 15 = 19
  // texels from the left and 8 + 15 = 23 from the bottom.
  const float windowW = static_cast<float>(gw * size->scale), windowH = static_cast<float>(gh * size->scale);
  stop.lock = AddSprite(stop.node, "Lock", MapArt::Load("Art/Map/Waypoints/lock"),
                        {left + (4 + windowW / 2) * TEXEL, lift + (8 + windowH / 2) * TEXEL}, ORDER_FRAME + 2);
  stop.touchArea = {w.position.x + left, w.position.y + lift, size->frameW * TEXEL, size->frameH * TEXEL};
}

// Gives {0, 0} for an index out of range, and also until ApplyAccess has laid out the frames.
engine::Int2 ViewMap::GridSize(int index) const {
  return index >= 0 && index < static_cast<int>(_stops.size()) ? _stops[static_cast<size_t>(index)].gridSize
                                                               : engine::Int2{};
}

void ViewMap::ApplyAccess(const MapAccess& access) {
  // Tried again on each call until the source has a registry, then never again before the next
  // Build: BuildFrame adds nodes, so a second pass would double them.
  if (!_framesBuilt && _levels)
    if (const core::LevelDescriptionRegistry* levels = _levels()) {
      _framesBuilt = true;
      for (int i = 0; i < _map.Count(); ++i) BuildFrame(i, *levels);
    }
  _access = access;
  for (int i = 0; i < _map.Count(); ++i) {
    const bool walkable = access.IsWalkable(i);
    // An index past the end of `unlocked` counts as locked.
    const bool unlocked = i < static_cast<int>(access.unlocked.size()) && access.unlocked[i];
    _walker->SetWalkable(i, walkable);
    Stop& stop = _stops[static_cast<size_t>(i)];
    // Picture and lock follow different flags, so a level that is walkable but not unlocked shows
    // an empty frame with neither.
    if (stop.picture) stop.picture->GetNode()->SetActive(unlocked);
    if (stop.lock) stop.lock->GetNode()->SetActive(!walkable);
    if (_map.At(i).IsQuest() && stop.dot)
      stop.dot->SetSprite(MapArt::Load(unlocked ? "Art/Map/Waypoints/dot_quest_done" : "Art/Map/Waypoints/dot_quest"));
  }
}

// The walker is placed first because the camera reads the hero's position from it. The figure's
// own node follows at the next Step.
void ViewMap::TeleportOnWaypoint(int index) {
  _walker->PlaceOn(index);
  CenterCameraOnPlayer();
  if (_player) _player->PlayIdle();
}

int ViewMap::WaypointUnder(engine::Vec2 p) const {
  // The later waypoint wins where two frames overlap, as it is drawn in front.
  for (int i = static_cast<int>(_stops.size()) - 1; i >= 0; --i)
    if (_stops[static_cast<size_t>(i)].touchArea.w > 0 && _stops[static_cast<size_t>(i)].touchArea.Contains(p))
      return i;
  return MapWalker::NONE;
}

engine::Vec2 ViewMap::ScreenToWorld(engine::Vec2 screen) const {
  if (!_camera) return screen;
  // The camera stands at z = -10, so a depth of 10 lands on the plane z = 0 where the map lies.
  const engine::Vec3 w = _camera->ScreenToWorldPoint({screen.x, screen.y, 10});
  return {w.x, w.y};
}

engine::Vec2 ViewMap::WaypointScreenPosition(int index) const {
  if (!_camera || !_map.IsIndex(index)) return {0, 0};
  const MapPoint p = _map.At(index).position;
  const engine::Vec3 s = _camera->WorldToScreenPoint({p.x, p.y, 0});
  return {s.x, s.y};
}

void ViewMap::Step(float dt) {
  // The walk moves first, so the figure and the camera both use this frame's position.
  _walker->Update(dt);
  if (_player) {
    const MapPoint hero = _walker->HeroPosition();
    _player->Step(dt, hero.x, hero.y, _walker->FacesRight());
  }
  PlaceCamera();
}

void ViewMap::CenterCameraOnPlayer() { PlaceCamera(); }

void ViewMap::PlaceCamera() {
  if (!_camera) return;
  // A whole number of screen pixels a texel, the hero in the middle, the view inside the box.
  const int scale = MapArt::ScreenScale(_camera->PixelWidth(), _camera->PixelHeight());
  const float ppu = MapArt::PIXELS_PER_UNIT * static_cast<float>(scale);
  // Half the view's height in world units: 720 pixels at 100 pixels a unit give 3.6.
  _camera->orthographicSize = static_cast<float>(_camera->PixelHeight()) / 2.0f / ppu;
  const float halfH = _camera->orthographicSize, halfW = halfH * _camera->Aspect();
  const MapBox& box = _map.CameraBox();
  const MapPoint hero = _walker->HeroPosition();
  // std::clamp requires lo <= hi, which fails when the view is larger than the box. This version
  // still returns one of the two ends then.
  auto clampAxis = [](float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
  };
  float x = clampAxis(hero.x, box.min.x + halfW, box.max.x - halfW);
  float y = clampAxis(hero.y, box.min.y + halfH, box.max.y - halfH);
  // Snaps the camera to whole screen pixels, which keeps the texels even while it moves: at 100
  // pixels a unit 1.234 becomes 1.23. Done after the clamp, it can shift the view by at most half
  // a pixel past the box.
  x = std::round(x * ppu) / ppu;
  y = std::round(y * ppu) / ppu;
  _camera->GetNode()->SetLocalPosition({x, y, -10});
}
