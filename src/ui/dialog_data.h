#pragma once
// A dialog as content: the lines in playing order, each a localization term with its speaker.
// The map plays them before levels and around quests; the terms follow "<storyName>_NN".
#include <optional>
#include <string>
#include <vector>

#include "engine/resources.h"

struct DialogPartData {
  std::string textID;                      // the term of the line
  std::optional<std::string> charaNameID;  // the term of the speaker's name, or none
  std::string sound;                       // an audio clip's path played with the line, or empty
  std::string portrait;                    // a picture's path, or empty

  // The hero speaks on the left, everybody else on the right.
  bool IsLeft() const;
};

struct DialogData {
  std::string storyName = "dialog";
  std::vector<DialogPartData> parts;

  // A part that says `textID` and nothing else.
  void AddPart(std::string textID);
  // A part named after the dialog and its place: the first part of "dialog" says dialog_01.
  void AddPart();

  // A dialog record: {"storyName": "...", "parts": [{"textID", "charaNameID", "sound",
  // "portrait"}]}. A field of the wrong type is one error naming `source` and is left out; a
  // part without a text is dropped, so that no empty page shows.
  static DialogData FromJson(const engine::Json& json, const std::string& source);
};
