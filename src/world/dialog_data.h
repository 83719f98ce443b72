#pragma once
// A dialog as map content: the lines to play in order, each a localization term with its
// speaker. Named apart from the dialog box's own DialogData (ui/dialog_data.h): the game links
// both, and two classes of one name are one class to the linker.
// The map plays one before a level (a waypoint's dialog) and around a quest (its giver's lines).
#include <cstdio>
#include <string>
#include <vector>

struct WaypointDialogLine {
  std::string textID;       // localization term of the line
  std::string charaNameID;  // localization term of the speaker's name; empty for none
  std::string sound;        // resource path of the clip played with the line; empty for none
  std::string portrait;     // resource path of the speaker's picture; empty for none

  // The hero speaks on the left, everybody else on the right.
  bool IsLeft() const { return charaNameID.find("hero") != std::string::npos; }
};

struct WaypointDialog {
  std::string storyName = "dialog";
  std::vector<WaypointDialogLine> parts;

  // A part with that line and nothing else.
  void AddPart(std::string textID) { parts.push_back({std::move(textID), "", "", ""}); }
  // A part whose line is the dialog's name and the part's number: "dialog_01" for the first.
  void AddPart() {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", static_cast<int>(parts.size()) + 1);
    AddPart(storyName + "_" + number);
  }
  bool Empty() const { return parts.empty(); }
};
