#pragma once
// The banner naming the waypoint nearest the hero: a level's name and "N°3 - 10x10", or the
// name alone for the other stops; it fades out half way between two waypoints.
#include <string>

#include "toolkit/game_events.h"
#include "ui/view.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

class MapBannerView : public View {
 public:
  engine::ui::Text* textLevelName = nullptr;
  engine::ui::Text* textLevelDetails = nullptr;
  engine::ui::Text* textName = nullptr;
  engine::ui::CanvasGroup* canvasGroup = nullptr;

  void Show(const MapProgressEvent& e);
  // Opacity from how near the hero stands to the named waypoint (1 on it).
  void UpdateVisibility(float ratio);
  static std::string Details(const MapProgressEvent& e);
  const std::string& ShownName() const { return _shown; }

 private:
  std::string _shown;
};

// The gold the save holds, shown while the map walks.
class GoldCounter : public engine::Component {
 public:
  engine::ui::Text* text = nullptr;
  void Refresh(int gold);

 private:
  int _shown = -1;
};
