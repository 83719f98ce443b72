#pragma once
// The aiming overlay a cell shows while an item is being aimed: none, the thunder zone, the
// fire cross.
enum class CellFX { None = 0, Thunder = 1, Fire = 2 };
