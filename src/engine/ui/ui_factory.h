#pragma once
// Short-hands for scene builders: the usual UI objects with their required components.
#include <string>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class EventSystem;
class Image;
class RectTransform;
class Text;

// A root overlay canvas scaled against 1920x1080 (expand), with its RectTransform.
Canvas* CreateCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);
// An event system with the default input module.
EventSystem* CreateEventSystem(Scene& scene);
// A child with a RectTransform anchored at `anchor` (both anchors), pivot centred.
RectTransform* CreateRect(Node* parent, const std::string& name, Vec2 anchor, Vec2 anchoredPosition, Vec2 size);
// A child stretched over its whole parent.
RectTransform* CreateStretched(Node* parent, const std::string& name);
Image* CreateImage(Node* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size, Color color,
                   SpritePtr sprite = nullptr);
Text* CreateText(Node* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size, const std::string& text,
                 int fontSize = 32, Color color = Color::White());
// An image with a button and a centred label child named "Label".
Button* CreateButton(Node* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size, const std::string& label,
                     Color background = Color{0.2f, 0.2f, 0.25f, 1});

}  // namespace engine::ui
