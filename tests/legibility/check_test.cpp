// The legibility check on small screens drawn for it: each kind of finding, and what is none.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/palette.h"
#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "tests/legibility/check.h"
#include "tests/legibility/tours.h"

namespace {

using legibility::Kind;

class Check : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_runtime(platform::make_headless_backend({}, "", ""));
    ext_set_draw_width(0, 3);
  }
  // The findings of the screen drawn so far, each as "kind: what".
  static std::vector<std::string> findings(const std::vector<platform::Op>& unkept = {}) {
    std::vector<std::string> out;
    for (const auto& f : legibility::Checker().check(platform::rt().list.ops(), unkept))
      out.push_back(std::string(legibility::kind_name(f.kind)) + ": " + f.what);
    return out;
  }
  static const platform::Op& last() { return platform::rt().list.ops().back(); }
};

// The x where the ink of the text op `text` begins on the row at y: the first pixel that the
// glyph covers, drawn at 16 pixels a unit, less the part of it that the glyph leaves white.
double ink_starts(const platform::Op& text, float y) {
  constexpr int k = 16;
  const int w = 40 * k, h = 1;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  platform::DisplayList list;
  list.add(text);
  const double x0 = text.p[0] - 10;
  platform::render_list(s, platform::View{k, -x0 * k, -y * k}, list);
  cairo_surface_flush(s);
  const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
  double edge = 0;
  for (int x = 0; x < w; ++x)
    if ((row[x] & 0xFF) < 255) {
      edge = x0 + (x + (row[x] & 0xFF) / 255.0) / k;
      break;
    }
  cairo_surface_destroy(s);
  return edge;
}

TEST_F(Check, AStrokeThatRunsThroughAGlyphStrikesItOneThatOnlyTouchesItsEdgeDoesNot) {
  // A vertical line of pen 2 beside the left stem of "H", overlapping its ink by `into` units
  // (negative: clear of it), drawn after it.
  struct Case {
    float into;
    bool struck;
  } cases[] = {{-0.5f, false}, {0, false}, {0.3f, false}, {1.5f, true}, {4, true}};
  for (const Case& c : cases) {
    rt_cls();
    rt_symbol(200, 200, "H", 3, 3, 0);
    const float edge = static_cast<float>(ink_starts(last(), 224));
    ext_set_draw_width(0, 2);
    rt_line(edge + c.into - 1, 190, edge + c.into - 1, 260, false, 2);
    const auto f = findings();
    if (c.struck) {
      EXPECT_EQ(f,
                std::vector<std::string>{
                    "struck or covered: \"H\" at 200,200 colour 0, struck by line colour 2"})
          << c.into;
    } else {
      EXPECT_TRUE(f.empty()) << c.into << ": " << (f.empty() ? "" : f[0]);
    }
  }
  // Across the middle, in the text's own colour, and an arc through it.
  rt_cls();
  rt_symbol(200, 200, "H", 3, 3, 0);
  rt_line(180, 224, 240, 224, false, 0);
  rt_symbol(400, 200, "A", 3, 3, 3);
  rt_circle(300, 224, 112, 3, 0.9f, 0.1f);
  EXPECT_EQ(findings(),
            (std::vector<std::string>{
                "struck or covered: \"A\" at 400,200 colour 3, struck by arc colour 3",
                "struck or covered: \"H\" at 200,200 colour 0, struck by line colour 0"}));
}

TEST_F(Check, AFillDrawnOverALabelCoversItAndItsOutlineStrikesIt) {
  rt_symbol(400, 200, "b", 3, 3, 3);
  rt_circle(390, 260, 60, 0, 0.75f, 0.875f, true, 3);  // a sector over the whole label
  rt_symbol(600, 200, "O", 3, 3, 0);
  ext_set_draw_width(0, 5);
  rt_circle(612, 224, 4, 0, 0, 0, true, 0);  // a dot on it
  rt_symbol(800, 200, "Q", 3, 3, 4);
  rt_line(810, 190, 900, 300, false, 15, 2, 15);  // an erase that cuts off part of it
  EXPECT_EQ(
      findings(),
      (std::vector<std::string>{
          "struck or covered: \"O\" at 600,200 colour 0, covered by dot colour 0",
          "struck or covered: \"Q\" at 800,200 colour 4, covered by filled box colour 15 fill 15",
          "struck or covered: \"b\" at 400,200 colour 3, covered by sector colour 0 fill 3"}));
  // A box over all the ink of an italic letter erases it, though the list keeps the letter for
  // the margin around its box.
  rt_cls();
  ext_set_font_italic(0, -1);
  rt_symbol(300, 300, "x", 3, 3, 0);
  ext_set_font_italic(0, 0);
  rt_line(290, 290, 334, 358, false, 15, 2, 15);
  ASSERT_EQ(platform::rt().list.ops().size(), 2u);
  EXPECT_TRUE(findings().empty()) << findings()[0];
  // A flood fill paints over a text of another colour than its border.
  rt_cls();
  rt_line(100, 100, 300, 300, false, 0, 1);
  rt_symbol(150, 150, "P", 3, 3, 5);
  ext_set_fill_color(0, ext_palette_color(9));
  ext_flood_fill(0, 120, 280, ext_palette_color(0), 0);
  EXPECT_EQ(findings(), std::vector<std::string>{
                            "struck or covered: \"P\" at 150,150 colour 5, covered by flood fill "
                            "#FFCA28"});
}

TEST_F(Check, ATextStandsOnWhatIsUnderItWithAtLeastThreeToOneContrast) {
  struct Case {
    int text, fill, line;  // fill: a filled box under the text (-1 none); line: a stroke through
    const char* finding;   // it before it (-1 none)
  } cases[] = {
      {0, -1, -1, nullptr},
      {9, -1, -1, "\"24cm\" at 200,200 colour 9, on the white background (1.53:1)"},
      {6, -1, -1, "\"24cm\" at 200,200 colour 6, on the white background (1.97:1)"},
      {15, 10, -1, nullptr},
      {0, 10, -1,
       "\"24cm\" at 200,200 colour 0, on the fill of filled box colour 10 fill 10 "
       "(1.59:1)"},
      {5, -1, 5, "\"24cm\" at 200,200 colour 5, on line colour 5 (1.00:1)"},
      {0, -1, 9, nullptr},
  };
  for (const Case& c : cases) {
    rt_cls();
    if (c.fill >= 0) rt_line(150, 150, 400, 300, false, c.fill, 2, c.fill);
    if (c.line >= 0) rt_line(150, 224, 400, 224, false, c.line);
    rt_symbol(200, 200, "24cm", 3, 3, c.text);
    const auto f = findings();
    if (c.finding) {
      EXPECT_EQ(f, std::vector<std::string>{std::string("struck or covered: ") + c.finding});
    } else {
      EXPECT_TRUE(f.empty()) << c.text << " on " << c.fill << ": " << (f.empty() ? "" : f[0]);
    }
  }
}

TEST_F(Check, TextsOfTwoLinesOverlappingAndATextDrawnOverItself) {
  rt_symbol(200, 200, "x", 3, 3, 3);
  rt_symbol(210, 206, "x", 3, 3, 3);   // a second label on the first
  rt_symbol(400, 200, "AB", 3, 3, 0);  // the characters of one line, cell to cell
  for (int i = 0; i < 3; ++i) rt_symbol(600, 200, "C", 3, 3, 5);
  rt_symbol(800, 200, "D", 3, 3, 5);
  rt_line(790, 190, 840, 260, false, 15, 2, 15);  // erased whole before the next pass
  rt_symbol(800, 200, "D", 3, 3, 5);
  const auto found = legibility::Checker().check(platform::rt().list.ops());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].kind, Kind::TextOnText);
  EXPECT_EQ(found[0].what, "\"x\" at 200,200 colour 3, overlapped by \"x\" at 210,206 colour 3");
  EXPECT_EQ(found[1].kind, Kind::OverItself);
  EXPECT_EQ(found[1].what, "\"C\" at 600,200 colour 5, drawn over itself");
  EXPECT_EQ(found[1].passes, 3);
}

TEST_F(Check, APassThatAFillHidesBeforeTheNextDoesNotDarkenIt) {
  // "E" under a disc that hides it whole, then again in white on the disc: one pass shows.
  rt_symbol(300, 300, "E", 3, 3, 3);
  rt_circle(312, 324, 60, 0, 0, 0, true, 3);
  rt_symbol(300, 300, "E", 3, 3, 15);
  // "F" under a disc that hides only part of it: the second pass darkens what still shows.
  rt_symbol(600, 300, "F", 3, 3, 3);
  rt_circle(590, 300, 14, 0, 0, 0, true, 0);
  rt_symbol(600, 300, "F", 3, 3, 3);
  std::vector<std::string> over;
  for (const auto& f : legibility::Checker().check(platform::rt().list.ops()))
    if (f.kind == Kind::OverItself) over.push_back(f.what);
  EXPECT_EQ(over, std::vector<std::string>{"\"F\" at 600,300 colour 3, drawn over itself"});
}

TEST_F(Check, StrokesAndTextsPastTheEdgesOfTheScreen) {
  struct Case {
    void (*draw)();
    const char* finding;
  } cases[] = {
      {[] { rt_line(1300, 100, 1500, 100, false, 0); },
       "line colour 0 from 1300,100 to 1500,100, past the right edge"},
      {[] { rt_line(0, 100, 1440, 100, false, 0); }, nullptr},  // edge to edge
      {[] { rt_circle(700, 100, 150, 3, 0.5f, 0); },
       "arc colour 3 about 700,100 radius 150, past the top edge"},
      {[] { rt_circle(700, 200, 150, 3, 0.5f, 0); }, nullptr},  // the upper half, inside
      {[] { rt_symbol(1400, 100, "AB", 3, 3, 0); },
       "\"AB\" at 1400,100 colour 0, past the right edge"},
      {[] { rt_symbol(0, 1800, "AB", 3, 3, 0); }, nullptr},                 // measured, never drawn
      {[] { rt_line(1000, 600, 1600, 1000, false, 15, 2, 15); }, nullptr},  // an erase
      {[] { rt_line(1000, 600, 1600, 1000, false, 13, 2, 4); },
       "filled box colour 13 fill 4 from 1000,600 to 1600,1000, past the right and bottom edges"},
  };
  for (const Case& c : cases) {
    rt_cls();
    c.draw();
    const auto f = findings();
    if (c.finding) {
      EXPECT_EQ(f, std::vector<std::string>{std::string("off the screen: ") + c.finding});
    } else {
      EXPECT_TRUE(f.empty()) << f[0];
    }
  }
  // A stroke wholly off the screen, which the display list does not keep.
  rt_cls();
  platform::Op gone;
  gone.kind = platform::OpKind::Line;
  gone.p = {1500, 100, 1600, 200};
  platform::compute_bounds(gone);
  EXPECT_EQ(findings({gone}),
            std::vector<std::string>{"off the screen: line colour 0 from 1500,100 to 1600,200, "
                                     "past the right edge"});
}

TEST_F(Check, ALabelThatATextNamesIsShown) {
  // "∠b" names b; its label hidden under a sector drawn after it.
  auto draw = [](const std::string& text, bool hidden) {
    rt_cls();
    rt_symbol(40, 40, text, 3, 3, 0);
    rt_symbol(400, 200, "b", 3, 3, 3);
    if (hidden) rt_circle(390, 260, 60, 0, 0.75f, 0.875f, true, 3);
  };
  const std::string shown_not =
      "not shown: \"b\" at 400,200 colour 3, named by \"∠bと表す\", hidden by sector colour 0 fill "
      "3";
  draw("∠bと表す", true);
  EXPECT_EQ(findings().back(), shown_not);
  draw("∠bと表す", false);
  EXPECT_TRUE(findings().empty());
  draw("3cm", true);  // "cm" names no point
  EXPECT_EQ(findings().size(), 1u);
  draw("∠bと表す", true);
  rt_symbol(600, 200, "b", 3, 3, 3);  // another copy of the label, shown
  EXPECT_EQ(findings().size(), 1u);
}

TEST(KeysRead, AsTheWalkWritesThemAndTheLastOnesOfALongWalk) {
  EXPECT_EQ(legibility::keys_read("2{enter}4{enter}abcde", 0), "start");
  EXPECT_EQ(legibility::keys_read("2{enter}4{enter}abcde", 4), "2{enter}4{enter}");
  EXPECT_EQ(legibility::keys_read("2{enter}4{enter}abcde", 7), "2{enter}4{enter}abc");
  EXPECT_EQ(legibility::keys_read("1{enter}4{enter}xabcdefghij1xabcdefghijabcdefghi1xxx", 40),
            "[40] …fghij1xabcdefghijabcdefghi1xxx");
}

}  // namespace
