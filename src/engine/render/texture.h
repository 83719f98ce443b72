#pragma once
// A texture: a picture the renderer draws from. The picture stays on the CPU side (pixel access,
// re-upload after the renderer is re-created); the backend makes its GPU copy lazily on first
// draw, so textures can be built before any window exists and work in both backends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/picture.h"

namespace engine {

// Point keeps pixel art crisp; Linear smooths scaled pictures.
enum class FilterMode { Point, Linear };

class Texture {
 public:
  explicit Texture(Picture picture, FilterMode filter = FilterMode::Point);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _picture.width; }
  int Height() const { return _picture.height; }
  const Picture& GetPicture() const { return _picture; }
  // Replaces the pixels; the GPU copy is refreshed on the next draw.
  void SetPicture(Picture picture);
  FilterMode Filter() const { return _filter; }
  void SetFilter(FilterMode filter);
  // Renewed by every change, and never the same as any other texture's: the backend compares it
  // with what it uploaded, and the redraw of changed regions with what it drew last frame.
  uint64_t Version() const { return _version; }
  // The resource path it was loaded from, empty for textures made in code.
  const std::string& Path() const { return _path; }

 private:
  friend class RenderDevice;
  friend class TextureCache;
  Picture _picture;
  FilterMode _filter;
  uint64_t _version = NewVersion();
  static uint64_t NewVersion();
  std::string _path;
  // Backend side, managed by RenderDevice.
  mutable void* _native = nullptr;
  mutable uint64_t _nativeDevice = 0;
  mutable uint64_t _uploadedVersion = 0;
  mutable bool _opaque = false;  // every pixel's alpha is 255 (blending can be skipped)
  mutable bool _solid = false;   // every pixel is the same colour, `_solidRgba`
  mutable uint32_t _solidRgba = 0;
  mutable int _nativeBlend = -1;  // the blend mode last set on the GPU copy
  // The pixels in the software frame's layout (0xAARRGGBB), made on first use for `_argbVersion`.
  mutable std::vector<uint32_t> _argb;
  mutable uint64_t _argbVersion = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// Textures by resource path ("Art/cell"), loaded through Resources::LoadPicture (.png or .pxl).
class TextureCache {
 public:
  // Null (with the loader's error logged) when the picture is missing or unreadable.
  static TexturePtr Load(const std::string& path, FilterMode filter = FilterMode::Point);
  // Drops textures nothing else holds.
  static void ReleaseUnused();
  static size_t Count();
  static void Reset();
};

}  // namespace engine
