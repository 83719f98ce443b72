#pragma once
// An orthographic camera looking down +z from its node's position. The view is
// 2 * orthographicSize world units high and as wide as the screen's aspect; with
// orthographicSize = screen height / 2 / pixelsPerUnit, one world unit is exactly
// pixelsPerUnit screen pixels (pixel-perfect art).
//
// Screen points are drawable pixels with the origin at the top-left and y down, the way
// Input::PointerPosition reports them.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/affine.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

class DrawList;
class Material;

// Works on a camera's finished image (its world and the canvases it draws) before the screen
// shows it: each frame the camera asks for the material its image is copied through.
class CameraImageEffect {
 public:
  virtual ~CameraImageEffect() = default;
  // Null: the image goes through unchanged.
  virtual const Material* OnRenderImage() = 0;
};

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0, 0, 0, 1};
  CameraClear clearFlags = CameraClear::SolidColor;
  float depth = 0;             // cameras draw in increasing depth
  unsigned cullingMask = ~0u;  // render layers (Renderer::renderLayer bits) this camera draws
  bool isMainCamera = true;    // candidates for Main()

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  // `screen.z` is the distance in front of the camera; the result's z is the camera's z plus it.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The result's z is the point's distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // World (x, y) to screen pixels as one affine transform.
  Affine2 WorldToScreenMatrix() const;

  // Image effects run in the order they were added; a camera without any costs nothing.
  void AddImageEffect(CameraImageEffect* effect);
  void RemoveImageEffect(CameraImageEffect* effect);
  bool HasImageEffects() const { return !_imageEffects.empty(); }
  // Appends each effect's copy of the image to the camera's pass of `list`, above all it drew.
  void RenderImageEffects(DrawList& list);

  // The enabled main camera with the lowest depth (the first enabled on ties); null when none.
  static Camera* Main();
  // Every enabled camera in drawing order (depth, then enabling order).
  static void AllCameras(std::vector<Camera*>& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<CameraImageEffect*> _imageEffects;
};

}  // namespace engine
