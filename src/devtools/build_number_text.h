#pragma once
// A label that shows a version text as it is, once it starts: the build's version on the title.
#include <string>

#include "engine/component.h"

namespace engine::ui {
class Text;
}

class BuildNumberText : public engine::Component {
 public:
  // The label; the text component on the same node when left unset.
  engine::ui::Text* text = nullptr;
  // What it shows (BuildVersion::BuiltText() on the title).
  std::string versionFile;

 protected:
  void Start() override;
};
