#include "map/map_dialog.h"

const char* HeroPortrait(Gender hero) { return hero == Gender::Woman ? "Art/Story/hero_girl" : "Art/Story/hero_boy"; }

DialogData ToDialogData(const WaypointDialog& dialog, Gender hero) {
  DialogData out;
  out.storyName = dialog.storyName;
  for (const WaypointDialogLine& line : dialog.parts) {
    DialogPartData part;
    part.textID = line.textID;
    // The hero's name plate says heroine for the girl, in the languages that tell them apart.
    if (!line.charaNameID.empty())
      part.charaNameID =
          line.charaNameID == "chara_hero" && hero == Gender::Woman ? "chara_hero_girl" : line.charaNameID;
    part.sound = line.sound;
    part.portrait = line.portrait.empty() && line.IsLeft() ? HeroPortrait(hero) : line.portrait;
    out.parts.push_back(std::move(part));
  }
  return out;
}
