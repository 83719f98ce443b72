#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine::ui {

namespace {
struct FontState {
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open;
  std::set<std::string> reported;
  bool initialised = false;
  ~FontState() { Fonts::Reset(); }  // the fonts close with the process, not leak past it
};
FontState& S() {
  static FontState s;
  return s;
}

std::string ResolveFontFile(const std::string& path) {
  if (path.empty()) return Fonts::DEFAULT_FONT;
  if (!path.empty() && path[0] == '/') return path;
  std::string file;
  if (!Paths::ResolveInside(Paths::ContentRoot(), path, file)) return {};
  return file;
}
}  // namespace

TTF_Font* Fonts::Get(const std::string& path, int pixelSize, FontStyle style) {
  FontState& s = S();
  if (pixelSize < 1) pixelSize = 1;
  auto key = std::make_tuple(path, pixelSize, static_cast<int>(style));
  if (auto it = s.open.find(key); it != s.open.end()) return it->second;
  if (!s.initialised) {
    if (TTF_Init() != 0) {
      if (s.reported.insert("ttf").second) Log::Error("Cannot start the font renderer: {0}", TTF_GetError());
      return nullptr;
    }
    s.initialised = true;
  }
  const std::string file = ResolveFontFile(path);
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    if (s.reported.insert(path).second) Log::Error("Cannot open the font {0}: {1}", path, TTF_GetError());
    if (path.empty()) return nullptr;
    font = Get("", pixelSize, style);
    s.open[key] = font;  // remembered, so the failure is not retried every frame
    return font;
  }
  TTF_SetFontStyle(
      font, (static_cast<int>(style) & 1 ? TTF_STYLE_BOLD : 0) | (static_cast<int>(style) & 2 ? TTF_STYLE_ITALIC : 0));
  s.open[key] = font;
  return font;
}

void Fonts::Reset() {
  FontState& s = S();
  std::set<TTF_Font*> closed;
  for (auto& [k, f] : s.open)
    if (f && closed.insert(f).second) TTF_CloseFont(f);
  s.open.clear();
  s.reported.clear();
  if (s.initialised) TTF_Quit();
  s.initialised = false;
}

}  // namespace engine::ui

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kFontsState{"Fonts", base::StaticState::ASSETS,
                                                         [] { engine::ui::Fonts::Reset(); }};
