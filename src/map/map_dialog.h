#pragma once
// A dialog of the map's content made ready for the dialog box: the same lines and speakers, and
// the hero's own portrait (the save's girl or boy) on the hero's lines that name no picture.
#include "toolkit/gender.h"
#include "ui/dialog_data.h"
#include "world/dialog_data.h"

DialogData ToDialogData(const WaypointDialog& dialog, Gender hero);
// The picture of the hero chosen at the intro (the boy until one is chosen).
const char* HeroPortrait(Gender hero);
