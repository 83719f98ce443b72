#pragma once
// A material: a texture and named properties ("_Color" tints everything drawn with it). Materials
// are shared by pointer between renderers, so one colour write fades every user at once; a copy
// (`std::make_shared<Material>(*other)`) is independent.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/render/texture.h"

namespace engine {

// Shaders the renderers know by name. The camera fade blends a camera's image towards black by
// "_BlendRatio"; the sprite shine sweeps a band of light across a sprite, mapped to the sprite's
// own 0-to-1 range through "_UVRect" (its rectangle in the texture, as xMin, yMin, xMax, yMax
// over the texture's size).
inline constexpr std::string_view SHADER_CAMERA_FADE = "Zuvo/CameraEffect/Fade";
inline constexpr std::string_view SHADER_SPRITE_SHINE = "Zuvo/Sprite/Shine";

class Material {
 public:
  Material() = default;
  explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  std::string name;
  std::string shader;      // what the material stands for ("Sprites/Default", an effect's name)
  TexturePtr mainTexture;  // used by mesh renderers; sprites bring their own texture

  // "_Color" is white until set.
  Color GetColor(std::string_view property = "_Color") const;
  void SetColor(Color c) { SetColor("_Color", c); }
  void SetColor(std::string_view property, Color c);
  float GetFloat(std::string_view property) const;  // 0 when unset
  void SetFloat(std::string_view property, float v);
  Vec4 GetVector(std::string_view property) const;  // zero when unset
  void SetVector(std::string_view property, Vec4 v);
  bool HasProperty(std::string_view property) const;

 private:
  // Few properties per material: a flat list beats a map, and setting an existing one allocates nothing.
  std::vector<std::pair<std::string, Vec4>> _properties;
  const Vec4* Find(std::string_view property) const;
  void Set(std::string_view property, Vec4 v);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
