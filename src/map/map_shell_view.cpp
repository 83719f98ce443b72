#include "map/map_shell_view.h"

#include <fmt/format.h>

#include "engine/ui/text.h"

void MapShellView::Show(const std::string& levelTitle, const std::string& biome, bool done, int index, int count,
                        const std::string& message) {
  if (levelText) levelText->SetText(fmt::format("<  {}  >", levelTitle));
  if (detailText)
    detailText->SetText(fmt::format("{} - level {} of {}{}", biome, index + 1, count, done ? " - solved" : ""));
  if (messageText) messageText->SetText(message);
}
