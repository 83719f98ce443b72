#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <algorithm>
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
  std::map<std::string, TTF_Font*> probes;  // by file: one small copy for glyph questions
  std::set<std::string> reported;
  bool initialised = false;
  ~FontState() { Fonts::Reset(); }  // the fonts close with the process, not leak past it
};
FontState& S() {
  static FontState s;
  return s;
}

// An installed game carries copies of the system fonts it uses in the content's "fonts" folder
// (cmake --install): a copy there is used before the system's file.
std::string BundledOrSystem(const std::string& systemFile) {
  std::error_code ec;
  const std::string bundled = Paths::ContentRoot() + "/fonts/" + std::filesystem::path(systemFile).filename().string();
  return std::filesystem::is_regular_file(bundled, ec) ? bundled : systemFile;
}

std::string ResolveFontFile(const std::string& path) {
  if (path.empty()) return BundledOrSystem(Fonts::DEFAULT_FONT);
  if (path[0] == '/') return BundledOrSystem(path);
  std::string file;
  if (!Paths::ResolveInside(Paths::ContentRoot(), path, file)) return {};
  return file;
}

bool EnsureTtf() {
  FontState& s = S();
  if (s.initialised) return true;
  if (TTF_Init() != 0) {
    if (s.reported.insert("ttf").second) Log::Error("Cannot start the font renderer: {0}", TTF_GetError());
    return false;
  }
  s.initialised = true;
  return true;
}
}  // namespace

TTF_Font* Fonts::Get(const std::string& path, int pixelSize, FontStyle style) {
  FontState& s = S();
  if (pixelSize < 1) pixelSize = 1;
  auto key = std::make_tuple(path, pixelSize, static_cast<int>(style));
  if (auto it = s.open.find(key); it != s.open.end()) return it->second;
  if (!EnsureTtf()) return nullptr;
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

std::vector<std::string> Fonts::FallbackChain(const std::string& language) {
  std::vector<std::string> chain;
  if (language == "korean") chain.push_back(KOREAN_FONT);
  if (language == "japanese") chain.push_back(JAPANESE_FONT);
  if (language == "chinese") chain.push_back(CHINESE_FONT);
  for (const char* f : {DEFAULT_FONT, CHINESE_FONT, JAPANESE_FONT, KOREAN_FONT})
    if (std::find(chain.begin(), chain.end(), f) == chain.end()) chain.push_back(f);
  return chain;
}

int Fonts::MissingGlyphs(const std::string& path, std::string_view text) {
  FontState& s = S();
  const std::string file = ResolveFontFile(path);
  if (file.empty()) return -1;
  TTF_Font* font = nullptr;
  if (auto it = s.probes.find(file); it != s.probes.end()) {
    font = it->second;
  } else {
    if (!EnsureTtf()) return -1;
    font = TTF_OpenFont(file.c_str(), 16);
    s.probes[file] = font;  // a font that does not open is not tried again
  }
  if (!font) return -1;
  int missing = 0;
  for (size_t i = 0, n; i < text.size(); i += n) {
    const char32_t c = DecodeUtf8(text, i, n);
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) ++missing;
  }
  return missing;
}

std::string Fonts::FontFor(const std::string& path, std::string_view text, const std::string& language) {
  std::vector<std::string> chain = FallbackChain(language);
  if (!path.empty()) chain.insert(chain.begin(), path);
  std::string best;
  int fewest = -1;
  for (const std::string& f : chain) {
    const int missing = MissingGlyphs(f, text);
    if (missing == 0) return f;
    if (missing > 0 && (fewest < 0 || missing < fewest)) {
      fewest = missing;
      best = f;
    }
  }
  return fewest >= 0 ? best : path;
}

TextMetrics Fonts::Metrics(const std::string& path, FontStyle style) {
  TextMetrics m;
  m.width = [path, style](std::string_view line, int pixelSize) {
    TTF_Font* font = Get(path, pixelSize, style);
    int w = 0, h = 0;
    if (!font || line.empty()) return 0;
    const std::string s(line);
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
  };
  m.lineSkip = [path, style](int pixelSize) {
    TTF_Font* font = Get(path, pixelSize, style);
    return font ? TTF_FontLineSkip(font) : pixelSize;
  };
  m.height = [path, style](int pixelSize) {
    TTF_Font* font = Get(path, pixelSize, style);
    return font ? TTF_FontHeight(font) : pixelSize;
  };
  return m;
}

void Fonts::Reset() {
  FontState& s = S();
  std::set<TTF_Font*> closed;
  for (auto& [k, f] : s.open)
    if (f && closed.insert(f).second) TTF_CloseFont(f);
  for (auto& [k, f] : s.probes)
    if (f && closed.insert(f).second) TTF_CloseFont(f);
  s.open.clear();
  s.probes.clear();
  s.reported.clear();
  if (s.initialised) TTF_Quit();
  s.initialised = false;
}

}  // namespace engine::ui

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kFontsState{"Fonts", base::StaticState::ASSETS,
                                                         [] { engine::ui::Fonts::Reset(); }};
