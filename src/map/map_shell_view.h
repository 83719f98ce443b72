#pragma once
#include <string>

#include "ui/view.h"

namespace engine::ui {
class Text;
}

// What the map shows until its waypoints arrive: the chosen level, its biome and a hint.
class MapShellView : public View {
 public:
  engine::ui::Text* levelText = nullptr;
  engine::ui::Text* detailText = nullptr;
  engine::ui::Text* messageText = nullptr;
  void Show(const std::string& levelTitle, const std::string& biome, bool done, int index, int count,
            const std::string& message);
};
