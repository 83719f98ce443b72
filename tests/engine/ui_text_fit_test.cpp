// Texts that are too big for their rectangle: wrapped, then shrunk, never cut; and the font
// chain that gives every script a font with its glyphs.
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_factory.h"
#include "headless_fixture.h"

namespace engine::testing {
namespace {

using namespace engine::ui;

// Every character (code point) is as wide as the pixel size; lines are as high.
TextMetrics Monospace() {
  TextMetrics m;
  m.width = [](std::string_view s, int px) {
    int n = 0;
    for (size_t i = 0, len; i < s.size(); i += len) {
      DecodeUtf8(s, i, len);
      ++n;
    }
    return n * px;
  };
  m.lineSkip = [](int px) { return px; };
  m.height = [](int px) { return px; };
  return m;
}

using Lines = std::vector<std::string>;

TEST(TextLayoutTest, BreaksBetweenWordsAndBetweenCjkCharacters) {
  struct Case {
    const char* text;
    int widthInChars;
    Lines lines;
  } cases[] = {
      {"the gate key", 8, {"the gate", "key"}},
      {"the gate key", 12, {"the gate key"}},
      {"one\ntwo three", 20, {"one", "two three"}},                   // its own break stays
      {"絵が完成した！やった", 4, {"絵が完成", "した！", "やった"}},  // no line opens with ！ or っ
      {"「はい」です", 3, {"「は", "い」で", "す"}},                  // nor ends with 「
      {"黄金の麦畑", 2, {"黄金", "の麦", "畑"}},
      {"그림이 완성됐어요 다음", 6, {"그림이", "완성됐어요", "다음"}},             // Korean breaks at spaces
      {"X ou Entrée\u00a0: utiliser", 12, {"X ou", "Entrée\u00a0:", "utiliser"}},  // no-break space holds
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextLayout::BreakLines(c.text, 10, c.widthInChars * 10, false, Monospace()), c.lines) << c.text;
}

TEST(TextLayoutTest, ShrinksToTheFloorThenBreaksLongWordsAndReportsWhatStillOverflows) {
  const TextMetrics m = Monospace();
  // One line only: shrinks until the width fits.
  LaidOutText a = TextLayout::Fit("Continuer", 20, {150, 20, false}, m);
  EXPECT_TRUE(a.fits);
  EXPECT_EQ(a.pixelSize, 16);  // 9 characters x 16 = 144 <= 150
  EXPECT_EQ(a.lines, Lines{"Continuer"});
  // Room for two lines: wraps first, at full size.
  LaidOutText b = TextLayout::Fit("Nouvelle partie", 20, {200, 40, true}, m);
  EXPECT_TRUE(b.fits);
  EXPECT_EQ(b.pixelSize, 20);
  EXPECT_EQ(b.lines, (Lines{"Nouvelle", "partie"}));
  // A word longer than the line even at the floor (12 px): cut between its letters.
  LaidOutText c = TextLayout::Fit("Sonnenblumenfeld", 20, {120, 60, true}, m);
  EXPECT_TRUE(c.fits);
  EXPECT_EQ(c.pixelSize, 12);
  EXPECT_EQ(c.lines, (Lines{"Sonnenblum", "enfeld"}));
  // Too much text for the box at any allowed size: laid out at the floor and said not to fit.
  LaidOutText d = TextLayout::Fit("far too many words for this little box", 20, {100, 12, true}, m);
  EXPECT_FALSE(d.fits);
  EXPECT_EQ(d.pixelSize, TextLayout::FloorSize(20));
  EXPECT_GT(d.height, 12);
  // A box without a height limit takes any number of lines.
  EXPECT_TRUE(TextLayout::Fit("a b c d e f", 10, {10, 0, true}, m).fits);
}

TEST(FontChainTest, EachScriptGetsAFontWithItsGlyphs) {
  EXPECT_EQ(Fonts::MissingGlyphs(Fonts::DEFAULT_FONT, "Pусский Français"), 0);
  EXPECT_EQ(Fonts::MissingGlyphs(Fonts::DEFAULT_FONT, "日本語"), 3);
  struct Case {
    const char* text;
    const char* language;
    const char* font;
  } cases[] = {
      {"Continue", "english", Fonts::DEFAULT_FONT},
      {"Продолжить", "russian", Fonts::DEFAULT_FONT},
      {"계속하기", "korean", Fonts::KOREAN_FONT},
      {"つづきから", "japanese", Fonts::JAPANESE_FONT},
      {"继续游戏", "chinese", Fonts::CHINESE_FONT},
      {"Bag 3x3", "japanese", Fonts::JAPANESE_FONT},  // the language's font has Latin letters too
      {"日本語", "english", Fonts::CHINESE_FONT},     // a language name shown in another language
      {"한국어", "english", Fonts::CHINESE_FONT},
  };
  for (const Case& c : cases) EXPECT_EQ(Fonts::FontFor("", c.text, c.language), c.font) << c.text;
  // A font of the text's own that lacks the glyphs gives way to the chain.
  EXPECT_EQ(Fonts::FontFor(Fonts::DEFAULT_FONT, "계속", "korean"), Fonts::KOREAN_FONT);
  Fonts::Reset();
}

class TextFitTest : public HeadlessTest {};

// Lit pixels of the frame, counted inside and outside a screen rectangle (y down).
struct Lit {
  int inside = 0, outside = 0;
};
Lit CountLit(const Picture& p, int x0, int y0, int x1, int y1) {
  Lit lit;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      if (!(px[0] | px[1] | px[2])) continue;
      (x >= x0 && x < x1 && y >= y0 && y < y1 ? lit.inside : lit.outside) += 1;
    }
  return lit;
}

TEST_F(TextFitTest, ALongTranslationIsDrawnInsideItsRectangle) {
  Engine::GetBackend()->Resize(1920, 1080);
  Canvas* canvas = CreateCanvas(*scene, "Canvas");
  CreateImage(canvas->GetNode(), "Bg", {0, 0}, {1920, 1080}, Color::Black());
  // A one-line box (60 units high) that the string at 48 is far too wide for.
  Text* t = CreateText(canvas->GetNode(), "T", {0, 0}, {400, 60}, "Zurück zur Weltkarte", 48);
  t->SetAlignment(TextAnchor::MiddleCenter);
  Frame();
  const LaidOutText& layout = t->Layout();
  EXPECT_TRUE(layout.fits);
  EXPECT_LT(layout.pixelSize, 48);
  EXPECT_GE(layout.pixelSize, TextLayout::FloorSize(48));
  EXPECT_EQ(layout.lines.size(), 1u);
  const Lit one = CountLit(Pixels(), 760, 510, 1160, 570);
  EXPECT_GT(one.inside, 300);
  EXPECT_EQ(one.outside, 0);

  // Given room for two lines, the same string wraps at its own size instead.
  t->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({400, 130});
  Frame();
  EXPECT_TRUE(t->Layout().fits);
  EXPECT_EQ(t->Layout().pixelSize, 48);
  EXPECT_EQ(t->Layout().lines.size(), 2u);
  const Lit two = CountLit(Pixels(), 760, 475, 1160, 605);
  EXPECT_GT(two.inside, one.inside);
  EXPECT_EQ(two.outside, 0);
}

TEST_F(TextFitTest, KoreanJapaneseAndChineseDrawTheirGlyphsNotBoxes) {
  Engine::GetBackend()->Resize(1920, 1080);
  Canvas* canvas = CreateCanvas(*scene, "Canvas");
  CreateImage(canvas->GetNode(), "Bg", {0, 0}, {1920, 1080}, Color::Black());
  // A font's "missing glyph" box is an outline: hollow. Real glyphs of these strings differ
  // from each other; missing ones would all draw the same box.
  const char* strings[] = {"계속", "続き", "继续"};
  std::vector<Picture> drawn;
  for (const char* s : strings) {
    Text* t = CreateText(canvas->GetNode(), "T", {0, 0}, {400, 120}, s, 96);
    Frame();
    EXPECT_EQ(Fonts::MissingGlyphs(t->DrawnFont(), s), 0) << s << " in " << t->DrawnFont();
    drawn.push_back(Pixels());
    EXPECT_GT(CountLit(drawn.back(), 0, 0, 1920, 1080).inside, 400) << s;
    t->GetNode()->Destroy();
    World::EndOfFrame();
  }
  EXPECT_NE(drawn[0].rgba, drawn[1].rgba);
  EXPECT_NE(drawn[1].rgba, drawn[2].rgba);
}

}  // namespace
}  // namespace engine::testing
