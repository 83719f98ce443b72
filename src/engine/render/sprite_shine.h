#pragma once
// The "Zuvo/Sprite/Shine" material: a band of light leaning forward (/) that sweeps across a sprite every
// "_ShinePeriod" seconds of game time (2.5 by default; it crosses in the first 40% and rests for
// the rest), "_ShineWidth" wide in the sprite's own 0-to-1 range (0.18) and "_ShineStrength"
// bright at its middle (0.65). The band is drawn as the sprite's white silhouette laid over it,
// with the light falling off linearly on both sides, so it lights only the sprite's own pixels
// and stops at transparent ones.
//
// The sprite's 0-to-1 range is found from its texture coordinates through "_UVRect" (xMin,
// yMin, xMax, yMax over the texture's size; (0, 0, 1, 1) when unset), the way a shader would:
// a sprite cut from a larger texture needs the rectangle set (SpriteShineFX does) or the band
// is spread over the whole texture.
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite_geometry.h"

namespace engine {

// Where the band's middle is at `time`, along x + SLANT * (1 - y) in the sprite's 0-to-1 range;
// false while the band rests between sweeps.
bool ShineBandCentre(const Material& material, double time, float& centre);
inline constexpr float SHINE_SLANT = 0.5f;

// Appends the band over `quad` (just drawn with `key`) when `material` is a shine material.
// Sliced quads and plain colour draw no band.
void DrawSpriteShine(DrawList& list, SortKey key, const SpriteQuad& quad, const Material* material,
                     const Affine2& toScreen);

// Drops the white silhouettes kept for the textures of shining sprites.
void ResetSpriteShine();

}  // namespace engine
