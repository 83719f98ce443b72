#pragma once
// How the grid shows where an aimed item will strike: the cursor cell alone, the 3x3 block
// around it (thunder), or its whole row and column (fire).
enum class GridSelectionTypeID { Default = 0, Zone3x3 = 1, CrossLines = 2 };
