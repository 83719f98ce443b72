#pragma once
// Assembles the whole grid view under `parent`: the view with its size table, sprite catalogue
// and digit atlas read from content, its root nodes, the two frames, the cursor, the win
// picture, and the templates of cells, lines, clue strips, numbers and effects. The level
// scene calls it once; every level then calls SpriteGridView::Generate.
//
// The grid draws in the "Default" sorting layer at orders -1 (clue strips) to 5 (the cursor);
// whatever lies behind it (the level's background) must draw below order -1.
namespace engine {
class Node;
}

engine::Node* BuildSpriteGridView(engine::Node* parent);
