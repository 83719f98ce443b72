#pragma once
// The shop screen's builder: any scene with a canvas may hold one (the map, a development
// command's overlay).
class ShopView;

namespace engine {
class Node;
}

namespace scenes {

// The shop screen, hidden, as the last child of `canvas` (so it draws over the rest of it).
// ShopView::Open shows it.
ShopView* BuildShopView(engine::Node* canvas);

}  // namespace scenes
