/*
 * Assembles the node tree of a grid view with everything but a puzzle: no cell, line or clue
 * exists until SpriteGridView::Generate runs. BuildSpriteGridView loads the sprites, digit atlas
 * and size table, creates the fixed parts (roots, frames, end picture, cursor) and stores the
 * repeated parts as templates. The templates are lambdas built on the Make and Add helpers, and
 * the view calls them with a parent node whenever it needs a copy. They fix the looks that do not
 * depend on the level; the view then sets positions, sizes and level colours.
 */
#include "grid_view/sprite_grid_view_builder.h"

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/node.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "grid_view/border_mesh.h"
#include "grid_view/char_image_atlas.h"
#include "grid_view/char_sprite.h"
#include "grid_view/feedback.h"
#include "grid_view/grid_content.h"
#include "grid_view/grid_fx_sprite.h"
#include "grid_view/mesh_render_layer.h"
#include "grid_view/sprite_grid_cell.h"
#include "grid_view/sprite_grid_selector_view.h"
#include "grid_view/sprite_grid_side_item.h"
#include "grid_view/sprite_grid_view.h"

using engine::Color;
using engine::Node;
using engine::SpriteRenderer;

namespace {

// Orders of what the templates draw (see sprite_grid_view.cpp for the cells, lines and strips).
constexpr int ORDER_OVERLAY = 2;
// Above the overlays and the line flashes, which both use 2.
constexpr int ORDER_FRAME = 3;
constexpr int ORDER_CURSOR = 5;
// Above the cursor, so a strike or the finished picture covers it.
constexpr int ORDER_EFFECT = 6;

// The marks' colours: a player's cross in the ink's warm grey, a locked one in red.
constexpr Color CROSS_COLOR{0.36f, 0.30f, 0.25f, 1};
constexpr Color LOCKED_CROSS_COLOR{0.84f, 0.16f, 0.12f, 1};

using Catalogue = std::shared_ptr<const GridSpriteCatalogue>;

// The aiming overlays' pulse: a looping state "feedback" fading the overlay in and out.
std::shared_ptr<const engine::AnimatorController> MakePulseController() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = SpriteGridCell::FX_STATE;
  clip->length = SpriteGridCell::FX_PERIOD;
  clip->loop = true;
  const float half = SpriteGridCell::FX_PERIOD * 0.5f;
  // Alpha climbs from 0.3 to 0.8 at half the period and returns to 0.3. The equal ends let the
  // loop restart without a jump.
  clip->SetCurve(
      engine::ClipProperty::Alpha,
      engine::AnimationCurve({{0, 0.3f, 0, 0}, {half, 0.8f, 0, 0}, {SpriteGridCell::FX_PERIOD, 0.3f, 0, 0}}));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "CellFX";
  controller->states.push_back({SpriteGridCell::FX_STATE, clip, 1, ""});
  controller->defaultState = SpriteGridCell::FX_STATE;
  return controller;
}

SpriteRenderer* AddSprite(Node* node, const Catalogue& sprites, const char* id, int order) {
  auto* r = node->AddComponent<SpriteRenderer>();
  r->SetSprite(sprites->Get(id));
  r->SetSortingOrder(order);
  return r;
}

// A Feedback node whose first child holds the picture, hidden.
Feedback* AddMark(Node* cell, const char* name, const Catalogue& sprites, const char* spriteId, int order,
                  SpriteRenderer** image) {
  // Two nodes per mark: the outer one carries the Feedback, the child carries the picture. The
  // child's renderer goes back through `image`, so the caller can keep it or animate it.
  Node* node = cell->CreateChild(name);
  auto* feedback = node->AddComponent<Feedback>();
  Node* picture = node->CreateChild(std::string(name) + "Image");
  *image = AddSprite(picture, sprites, spriteId, order);
  feedback->Hide();
  return feedback;
}

Feedback* AddOverlay(Node* cell, const char* name, const Catalogue& sprites, const char* spriteId,
                     const std::shared_ptr<const engine::AnimatorController>& pulse) {
  SpriteRenderer* image = nullptr;
  Feedback* feedback = AddMark(cell, name, sprites, spriteId, ORDER_OVERLAY, &image);
  // The animator sits on the picture's node, beside the renderer it fades. Its callbacks capture
  // `image` by value because that local ends with this call while they are still needed later.
  auto* animator = image->GetNode()->AddComponent<engine::Animator>(pulse);
  animator->SetColorTarget([image] { return image->GetColor(); }, [image](Color c) { image->SetColor(c); });
  return feedback;
}

// The base image is on the cell's own node and the marks are children of it. "white" only stands
// in for the fill and the cross: CreateCells hands the cell the sprites that suit the grid size.
Node* MakeCell(Node* parent, const Catalogue& sprites, const std::shared_ptr<const engine::AnimatorController>& pulse) {
  Node* node = parent->CreateChild("Cell");
  auto* cell = node->AddComponent<SpriteGridCell>();
  cell->baseImage = AddSprite(node, sprites, "cell", 0);
  cell->fill = AddMark(node, "Fill", sprites, "white", 0, &cell->fillImage);
  cell->cross = AddMark(node, "Cross", sprites, "white", 0, &cell->crossImage);
  cell->crossImageDefaultColor = CROSS_COLOR;
  cell->crossImageLockedColor = LOCKED_CROSS_COLOR;
  cell->fxThunder = AddOverlay(node, "FxThunder", sprites, "fxThunder", pulse);
  cell->fxFire = AddOverlay(node, "FxFire", sprites, "fxFire", pulse);
  return node;
}

// The renderer must be on the same node as the SpriteGridSideItem, since
// SpriteGridSideItem::Renderer looks for it there.
Node* MakeStrip(Node* parent, const Catalogue& sprites, const char* name, const char* spriteId) {
  Node* node = parent->CreateChild(name);
  AddSprite(node, sprites, spriteId, -1);
  node->AddComponent<SpriteGridSideItem>();
  return node;
}

Node* MakeNumber(Node* parent, const std::shared_ptr<const CharImageAtlas>& atlas) {
  Node* node = parent->CreateChild("Number");
  node->AddComponent<SpriteRenderer>();
  auto* text = node->AddComponent<CharSprite>();
  // Set before the node is handed back, because GenerateNumbers gives the text its digits right
  // after.
  text->atlas = atlas;
  return node;
}

// What differs between the one-shot effects. The templates fill it by position, so reordering the
// fields would silently change every effect.
struct FxLook {
  const char* name;
  const char* sprite;
  float lifetime, startScale, endScale, startAlpha, endAlpha, spin;
};

Node* MakeFx(Node* parent, const Catalogue& sprites, const FxLook& look) {
  Node* node = parent->CreateChild(look.name);
  AddSprite(node, sprites, look.sprite, ORDER_EFFECT);
  auto* fx = node->AddComponent<GridFxSprite>();
  fx->lifetime = look.lifetime;
  fx->startScale = look.startScale;
  fx->endScale = look.endScale;
  fx->startAlpha = look.startAlpha;
  fx->endAlpha = look.endAlpha;
  fx->spin = look.spin;
  return node;
}

BorderMesh* MakeFrame(Node* parent, const Catalogue& sprites, const char* name, const char* textureId) {
  Node* node = parent->CreateChild(name);
  node->AddComponent<engine::MeshFilter>();
  auto* renderer = node->AddComponent<engine::MeshRenderer>();
  // One material per frame, as each has its own texture. If the catalogue returns no sprite, the
  // frame simply stays untextured.
  auto material = std::make_shared<engine::Material>("Sprites/Default");
  material->name = name;
  if (engine::SpritePtr s = sprites->Get(textureId)) material->mainTexture = s->texture;
  renderer->SetSharedMaterial(material);
  auto* layer = node->AddComponent<MeshRenderLayer>();
  // Only the drawing order is settled here; CreateFrame later sets width, height and thickness and
  // calls GenerateMesh.
  layer->orderInLayer = ORDER_FRAME;
  layer->Apply();
  return node->AddComponent<BorderMesh>();
}

}  // namespace

Node* BuildSpriteGridView(Node* parent) {
  Node* root = parent->CreateChild("SpriteGridView");
  Catalogue sprites = GridSpriteCatalogue::Load();
  std::shared_ptr<const CharImageAtlas> atlas = CharImageAtlas::Load(GridContent::DIGITS_PATH);
  // One controller serves every overlay: a 20x20 grid has 400 cells with two overlays each, so 800
  // animators share it.
  auto pulse = MakePulseController();

  auto* view = root->AddComponent<SpriteGridView>();
  view->sizes = GridContent::LoadGridSizes();
  view->sprites = sprites;
  // A template only: Generate copies it for each grid, so fading the clues changes the copy's
  // colour and leaves this one intact.
  view->spriteSideMaterial = std::make_shared<engine::Material>("Sprites/Default");
  view->spriteSideMaterial->name = "GridSides";

  // Children in drawing order where their orders tie: strips, cells, lines, frames, effects, cursor.
  view->rootSides = root->CreateChild("Clues");
  view->rootCells = root->CreateChild("Cells");
  view->rootGrid = root->CreateChild("Lines");
  view->frameOuter = MakeFrame(root, sprites, "FrameOuter", "frameOuter");
  view->frameInner = MakeFrame(root, sprites, "FrameInner", "frameInner");
  view->rootFx = root->CreateChild("Effects");
  view->rootBanner = root->CreateChild("Banner");
  view->lootTarget = root->CreateChild("LootTarget");

  Node* endPicture = root->CreateChild("EndPicture");
  view->endAnimationSprite = endPicture->AddComponent<SpriteRenderer>();
  view->endAnimationSprite->SetSortingOrder(ORDER_EFFECT);
  view->endAnimation = endPicture->AddComponent<engine::Animator>();
  // Holds the animation still until the win reveal starts it.
  view->endAnimation->speed = 0;
  // A level's animation of its finished picture tints and swaps the picture itself.
  SpriteRenderer* endSprite = view->endAnimationSprite;
  view->endAnimation->SetColorTarget([endSprite] { return endSprite->GetColor(); },
                                     [endSprite](Color c) { endSprite->SetColor(c); });
  // An empty path leaves the current picture in place instead of clearing it.
  view->endAnimation->onSpriteChanged.Subscribe([endSprite](const std::string& path) {
    if (!path.empty()) endSprite->SetSprite(engine::Sprite::Load(path, 1));
  });
  endPicture->SetActive(false);

  Node* cursor = root->CreateChild("Cursor");
  view->selector = cursor->AddComponent<SpriteGridSelectorView>();
  view->selector->gridView = view;
  view->selector->defaultSelector = AddSprite(cursor->CreateChild("DefaultSelector"), sprites, "white", ORDER_CURSOR);
  // The cursor has no picture until CreateSelector assigns the one for the grid's size.
  view->selector->defaultSelector->SetSprite(nullptr);
  Node* itemCursor = cursor->CreateChild("ItemSelector");
  view->selector->itemSelector = AddSprite(itemCursor, sprites, "white", ORDER_CURSOR);
  itemCursor->SetActive(false);

  // The templates outlive this function, so they capture the shared pointers by value and thereby
  // keep the catalogue, the atlas and the pulse alive.
  view->cellPrefab = [sprites, pulse](Node* p) { return MakeCell(p, sprites, pulse); };
  // Used for separators and for flash bands alike, hence the neutral white sprite and order 0:
  // CreateLine and CreateFlashes set their own size, colour and order.
  view->linePrefab = [sprites](Node* p) {
    Node* n = p->CreateChild("Line");
    AddSprite(n, sprites, "white", 0);
    return n;
  };
  view->leftSidePrefab = [sprites](Node* p) { return MakeStrip(p, sprites, "RowClues", "sideLeft"); };
  view->topSidePrefab = [sprites](Node* p) { return MakeStrip(p, sprites, "ColumnClues", "sideTop"); };
  view->numberTextPrefab = [atlas](Node* p) { return MakeNumber(p, atlas); };
  view->fireHintAnimPrefab = [sprites](Node* p) {
    // Read in FxLook order: lifetime 0.8, scale from 0.7 to 1.1, alpha from 1 to 0, no spin.
    return MakeFx(p, sprites, {"FireHint", "hintFire", 0.8f, 0.7f, 1.1f, 1, 0, 0});
  };
  view->fireStrikeAnimPrefab = [sprites](Node* p) {
    return MakeFx(p, sprites, {"FireStrike", "strikeFire", 0.5f, 0.8f, 1.6f, 1, 0, 0});
  };
  view->thunderStrikeAnimPrefab = [sprites](Node* p) {
    // The shortest of the three effects, and the only one that spins.
    return MakeFx(p, sprites, {"ThunderStrike", "strikeThunder", 0.4f, 1.0f, 1.3f, 1, 0, 8});
  };
  // The view still needs a Generate call before it shows a grid.
  return root;
}
