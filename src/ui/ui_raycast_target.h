#pragma once
// An invisible graphic: it draws nothing and only catches pointer rays, so a bare rectangle can
// be clicked or hovered (a screen half, the area round a small control).
#include "engine/graphic.h"

namespace Zuvo {

class UIRaycastTarget : public engine::Graphic {};

}  // namespace Zuvo
