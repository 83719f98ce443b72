#include "grid_view/sprite_item_thumbnail.h"

#include <cmath>

#include "base/static_state.h"
#include "core/cvar_list.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/time.h"

namespace {

SpriteItemThumbnail::PictogramSource& Source() {
  static SpriteItemThumbnail::PictogramSource source;
  return source;
}

const char* PlaceholderName(ItemID id) {
  switch (id) {
    case ItemID::HeartHalf: return "Art/Grid/pictogram_heart_half";
    case ItemID::Heart: return "Art/Grid/pictogram_heart";
    case ItemID::Ice: return "Art/Grid/pictogram_ice";
    case ItemID::Fire: return "Art/Grid/pictogram_fire";
    case ItemID::Thunder: return "Art/Grid/pictogram_thunder";
    case ItemID::AdditionalHeart: return "Art/Grid/pictogram_heart";
    case ItemID::None: break;
  }
  return nullptr;
}

}  // namespace

void SpriteItemThumbnail::SetPictogramSource(PictogramSource source) { Source() = std::move(source); }
void SpriteItemThumbnail::ResetStatics() { Source() = nullptr; }

engine::SpritePtr SpriteItemThumbnail::GetPictogram(ItemID id) {
  if (Source()) return Source()(id);
  const char* path = PlaceholderName(id);
  if (!path) return nullptr;
  engine::TexturePtr texture = engine::TextureCache::Load(path);
  if (!texture) return nullptr;
  return engine::Sprite::Create(texture,
                                {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                                {0.5f, 0.5f}, static_cast<float>(texture->Height()));
}

engine::SpriteRenderer* SpriteItemThumbnail::Renderer() {
  if (!_renderer && GetNode()) _renderer = GetNode()->GetComponent<engine::SpriteRenderer>();
  return _renderer;
}

bool SpriteItemThumbnail::IsShown() const { return _renderer && _renderer->Enabled() && _renderer->GetSprite(); }

void SpriteItemThumbnail::Reset(ItemID id) {
  _item = id;
  _age = 0;
  _blinking = false;
  _blinkAge = 0;
  engine::SpriteRenderer* r = Renderer();
  if (!r) return;
  if (id == ItemID::None) {
    r->SetEnabled(false);
    return;
  }
  // Drawn at the thumbnail's current size: the renderer keeps its sliced size.
  r->SetSprite(GetPictogram(id));
  r->SetEnabled(true);
}

void SpriteItemThumbnail::Update() {
  if (_item == ItemID::None) return;
  // Scaled time: a paused level stops the drop's clock and its blinking.
  const float dt = engine::Time::DeltaTime();
  _age += dt;
  engine::SpriteRenderer* r = Renderer();
  if (!r) return;
  if (!_blinking) {
    if (_age < core::CVarList::Get()->dropBlinkTime) return;
    _blinking = true;
    _blinkAge = 0;
  } else {
    _blinkAge += dt;
  }
  r->SetEnabled(std::fmod(_blinkAge, BLINK_PERIOD) < BLINK_PERIOD * 0.5f);
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kSpriteItemThumbnailState{"SpriteItemThumbnail", base::StaticState::GAME,
                                                                       [] { SpriteItemThumbnail::ResetStatics(); }};
