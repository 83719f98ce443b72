#include "engine/render/material.h"

namespace engine {

const Vec4* Material::Find(std::string_view property) const {
  for (auto& [k, v] : _properties)
    if (k == property) return &v;
  return nullptr;
}

void Material::Set(std::string_view property, Vec4 v) {
  for (auto& [k, value] : _properties)
    if (k == property) {
      value = v;
      return;
    }
  _properties.emplace_back(std::string(property), v);
}

Color Material::GetColor(std::string_view property) const {
  const Vec4* v = Find(property);
  return v ? Color{v->x, v->y, v->z, v->w} : Color::White();
}
void Material::SetColor(std::string_view property, Color c) { Set(property, {c.r, c.g, c.b, c.a}); }
float Material::GetFloat(std::string_view property) const {
  const Vec4* v = Find(property);
  return v ? v->x : 0.0f;
}
void Material::SetFloat(std::string_view property, float f) { Set(property, {f, 0, 0, 0}); }
Vec4 Material::GetVector(std::string_view property) const {
  const Vec4* v = Find(property);
  return v ? *v : Vec4{};
}
void Material::SetVector(std::string_view property, Vec4 v) { Set(property, v); }
bool Material::HasProperty(std::string_view property) const { return Find(property) != nullptr; }

}  // namespace engine
