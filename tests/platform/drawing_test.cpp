#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

using platform::OpKind;
using platform::palette_value;

namespace {

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_runtime(platform::make_headless_backend({}, "", ""));
    ext_set_draw_width(0, 3);
  }
  static int px(float x, float y, int w = 1440, int h = 900) {
    return harness::pixel_at(x, y, w, h);
  }
  static const std::vector<platform::Op>& ops() { return platform::rt().list.ops(); }
};

// Whether any pixel in the small square around (x, y) has colour c.
bool near_colour(float x, float y, int c, float r = 2) {
  for (float dy = -r; dy <= r; dy += 1)
    for (float dx = -r; dx <= r; dx += 1)
      if (harness::pixel_at(x + dx, y + dy) == c) return true;
  return false;
}

}  // namespace

TEST_F(Drawing, ArcsRunClockwiseFromStartToEnd) {
  // A point on the circle at turn fraction f is (cx + r cos 2πf, cy + r sin 2πf), y down.
  struct Case {
    float start, end;
    std::vector<float> drawn, blank;  // fractions that show or stay background
  } cases[] = {
      {0, 0, {0.05f, 0.3f, 0.55f, 0.8f}, {}},             // both 0: the whole circle
      {0, 0.25f, {0.1f, 0.2f}, {0.5f, 0.75f}},            // the lower right quarter on screen
      {0.75f, 0.25f, {0.8f, 0.95f, 0.1f}, {0.4f, 0.6f}},  // start > end passes through 0
      {0.5f, 1, {0.6f, 0.9f}, {0.1f, 0.4f}},              // an end of exactly 1 is a real end
      {1.25f, 1.5f, {0.3f, 0.45f}, {0.1f, 0.7f}},         // read modulo 1
      {-0.25f, 0, {0.8f, 0.95f}, {0.2f, 0.5f}},           // below 0 is the same direction
      {0.97f, 1.03f, {0.99f, 0.01f}, {0.5f}},             // an end a little above 1
      {0.75f, 0.75f, {0.1f, 0.5f, 0.8f}, {}},             // equal ends: the whole circle
      {0.25f, 1.25f, {0.1f, 0.5f, 0.8f}, {}},             // a whole turn apart
  };
  for (const auto& c : cases) {
    rt_cls(0);
    rt_circle(400, 400, 200, 0, c.start, c.end);
    auto at = [](float f) {
      return std::pair{400 + 200 * std::cos(2 * M_PI * f), 400 + 200 * std::sin(2 * M_PI * f)};
    };
    for (float f : c.drawn) {
      auto [x, y] = at(f);
      EXPECT_TRUE(near_colour(x, y, 0)) << c.start << ".." << c.end << " at " << f;
    }
    for (float f : c.blank) {
      auto [x, y] = at(f);
      EXPECT_FALSE(near_colour(x, y, 0, 3)) << c.start << ".." << c.end << " at " << f;
    }
  }
}

TEST_F(Drawing, FilledShapesAreFilledAndOutlined) {
  const int border = palette_value(0), inside = palette_value(13);
  rt_line(100, 100, 200, 160, false, 0, 2, 13);                       // filled box
  rt_circle(400, 130, 40, 0, 0, 0, true, 13);                         // disc
  rt_circle(600, 130, 60, 0, 0, 0.25f, true, 13);                     // sector
  rt_connect({800, 100, 900, 100, 850, 180, 800, 100}, 0, true, 13);  // polygon
  rt_line(1000, 100, 100, 60, true, 4, 2, -1);  // step corner; fill = line colour
  EXPECT_EQ(px(150, 130), inside);
  EXPECT_EQ(px(100, 130), border);
  EXPECT_EQ(px(400, 130), inside);
  EXPECT_EQ(px(440, 130), border);
  EXPECT_EQ(px(630, 150), inside);  // inside the quarter below right of the centre
  EXPECT_EQ(px(570, 110), palette_value(15));
  EXPECT_EQ(px(850, 130), inside);
  EXPECT_EQ(px(1050, 130), palette_value(4));
  EXPECT_EQ(px(1099, 130), palette_value(4));
  EXPECT_EQ(px(1110, 130), palette_value(15));
}

TEST_F(Drawing, TinyDotsShowThroughTheirOutline) {
  ext_set_draw_width(0, 5);
  rt_circle(300, 300, 0.5f, 0, 0, 0, true, 0);
  ext_set_draw_width(0, 3);
  rt_circle(500, 300, 0.1f, 0, 0, 0, true, 0);
  EXPECT_EQ(px(300, 300), palette_value(0));
  EXPECT_NE(px(500, 300), palette_value(15));
}

TEST_F(Drawing, ACircleOfNoRadiusDrawsNothingAndLeavesLaterDrawingAlone) {
  rt_circle(100, 100, 0, 0, 0, 0, true, 0);
  rt_circle(100, 100, -5, 0);
  EXPECT_TRUE(ops().empty());
  rt_line(10, 10, 300, 10, false, 0);
  EXPECT_EQ(ops().size(), 1u);
  EXPECT_EQ(px(150, 10), palette_value(0));
}

TEST_F(Drawing, TextSitsInItsCellsAtEverySizeAndMagnification) {
  struct Case {
    float size, h, v;
  } cases[] = {{16, 1, 1},    {8, 1, 1},  {38, 1, 1},   {56, 1, 1},
               {13.5f, 1, 1}, {16, 2, 1}, {16, 1.5f, 3}};
  for (const auto& c : cases) {
    rt_cls(0);
    ext_set_font_name(0, "ゴシック");
    ext_set_font_size(0, c.size);
    const float x = 200, y = 200;
    rt_symbol(x, y, "■■", c.h, c.v, 0);  // two full-width cells, each s wide
    const float w = c.size * 2 * c.h, hgt = c.size * c.v;
    // Ink fills the middle of each cell and nothing lies far outside the box.
    EXPECT_EQ(px(x + w * 0.25f, y + hgt * 0.5f), palette_value(0))
        << c.size << " " << c.h << "x" << c.v;
    EXPECT_EQ(px(x + w * 0.75f, y + hgt * 0.5f), palette_value(0)) << c.size;
    EXPECT_EQ(px(x + w + c.size * 0.3f + 2, y + hgt * 0.5f), palette_value(15)) << c.size;
    EXPECT_EQ(px(x + w * 0.5f, y + hgt + c.size * 0.3f + 2), palette_value(15)) << c.size;
    EXPECT_EQ(px(x + w * 0.5f, y - c.size * 0.3f - 2), palette_value(15)) << c.size;
  }
}

TEST_F(Drawing, FontsAreTheFacesAskedFor) {
  for (auto name : {"ｺﾞｼｯｸ", "ゴシック"})
    EXPECT_EQ(platform::face_for_name(name).family, "IPAGothic");
  EXPECT_EQ(platform::face_for_name("Times New Roman").family, "Liberation Serif");
  EXPECT_TRUE(platform::face_for_name("MT Extra").script_l);
  // A face that is missing is reported, so a test run shows it at once.
  testing::internal::CaptureStderr();
  platform::font_face("IPAGothic", true, false);
  platform::font_face("Liberation Serif", false, true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Drawing, MeasuringAtY1800NeverShows) {
  ext_set_font_size(0, 16);
  rt_symbol(100, 1800, "ﾀ1/3ﾀ", 1, 1, 0);
  rt_line(100, 1810, 200, 1810, false, 0);
  EXPECT_TRUE(ops().empty());  // not kept in the screen at all
  rt_line(0, 0, 1440, 900, false, 15, 2, 15);
  auto s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1440, 2000);
  platform::render_list(s, platform::View{1, 0, 0}, platform::rt().list);
  cairo_surface_flush(s);
  auto data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  auto pixel = reinterpret_cast<uint32_t*>(data + 1805 * stride)[110] & 0xFFFFFF;
  EXPECT_EQ(static_cast<int>(pixel), palette_value(15));
  cairo_surface_destroy(s);
}

TEST_F(Drawing, TheWindowIsLetterboxedAndScaled) {
  rt_line(0, 0, 1440, 900, false, 10, 2, 10);
  // 1920 x 1080 is wider than 16:10: bands left and right in the background colour.
  EXPECT_EQ(px(720, 450, 1920, 1080), palette_value(10));
  auto v = platform::View::fit(1920, 1080);
  EXPECT_DOUBLE_EQ(v.scale, 1.2);
  EXPECT_DOUBLE_EQ(v.ox, 96);
  EXPECT_DOUBLE_EQ(v.oy, 0);
}

TEST(Palette, TextColoursAreLegibleOnTheirFills) {
  struct Case {
    int text, fill;
  } cases[] = {{15, 10}, {13, 10}, {9, 4},  {9, 12}, {3, 15}, {4, 15},
               {5, 15},  {0, 15},  {0, 13}, {13, 3}, {13, 15}};
  for (auto c : cases)
    EXPECT_GE(platform::contrast_ratio(palette_value(c.text), palette_value(c.fill)), 3.0)
        << "text " << c.text << " on " << c.fill;
  EXPECT_EQ(palette_value(15), 0xFFFFFF);
  EXPECT_EQ(palette_value(0), 0x000000);
  EXPECT_EQ(ext_palette_color(13), palette_value(13));
}

TEST_F(Drawing, DisplayListStaysSmallOverThousandsOfScreens) {
  for (int i = 0; i < 5000; ++i) {
    rt_line(0, 0, 1760, 1800, false, 15, 2, 15);  // the full clear of every screen
    for (int k = 0; k < 20; ++k) rt_symbol(40, 40 + 30 * k, "直線と角", 1, 1, 0);
    rt_line(0, 657, 992, 720, false, 15, 2, 15);  // a prompt strip erased
    rt_circle(1064, 656, 4, 5, 0, 0, true, 5);    // a blinking cursor, on and off
    rt_circle(1064, 656, 4, 15, 0, 0, true, 15);
  }
  EXPECT_LT(ops().size(), 30u);
}

TEST_F(Drawing, ACoverDropsWhatItHoldsWhereverInTheListAndOnTheScreenItLies) {
  // Each case: ops drawn (the first ones some screens earlier, under others), a cover, and the
  // ops left under it, by their number.
  struct Case {
    const char* what;
    void (*draw)();
    void (*cover)();
    std::vector<int> left;
  } cases[] = {
      {"lines across the screen under a box",
       [] {
         rt_line(100, 100, 130, 120, false, 0);
         rt_line(300, 200, 340, 260, false, 0);
         rt_line(700, 450, 710, 495, false, 0);
       },
       [] { rt_line(50, 50, 800, 500, false, 15, 2, 15); },
       {}},
      {"a line past the left and top edges, a box from the corner",
       [] { rt_line(-50, -30, 60, 40, false, 0); },
       [] { rt_line(0, 0, 100, 100, false, 15, 2, 15); },
       {}},
      {"a line that starts in the box and ends past it",
       [] { rt_line(100, 100, 900, 100, false, 0); },
       [] { rt_line(50, 50, 500, 500, false, 15, 2, 15); },
       {0}},
      {"a line past the right and bottom edges, a box to the corner",
       [] { rt_line(1400, 880, 1500, 950, false, 0); },
       [] { rt_line(1390, 870, 1440, 900, false, 15, 2, 15); },
       {}},
      {"discs about one centre: the smaller and the same, not the larger nor another",
       [] {
         rt_circle(500, 300, 9, 5, 0, 0, true, 5);
         rt_circle(500, 300, 4, 5, 0, 0, true, 5);
         rt_circle(500, 300, 3, 0, 0, 0, true, 0);
         rt_circle(501, 300, 2, 5, 0, 0, true, 5);
       },
       [] { rt_circle(500, 300, 4, 15, 0, 0, true, 15); },
       {0, 3}},
      {"a disc about 0 and one about -0",
       [] { rt_circle(0, 300, 3, 0, 0, 0, true, 0); },
       [] { rt_circle(-0.0f, 300, 3, 15, 0, 0, true, 15); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::reset_runtime(platform::make_headless_backend({}, "", ""));
    ext_set_draw_width(0, 3);
    rt_symbol(40, 800, "前", 1, 1, 0);  // an op of an earlier screen, never covered
    c.draw();
    const std::vector<platform::Op> drawn(ops().begin() + 1, ops().end());
    for (int i = 0; i < 50; ++i) rt_symbol(1000, 40 + i, "後", 1, 1, 0);  // later ops
    c.cover();
    const platform::DisplayList& list = platform::rt().list;
    EXPECT_EQ(list.size(), ops().size());
    EXPECT_EQ(list.last().serial, ops().back().serial) << "the cover is the last op";
    std::vector<int> left;
    for (size_t i = 0; i < drawn.size(); ++i)
      for (const platform::Op& op : ops()) left.insert(left.end(), op.serial == drawn[i].serial, i);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(ops().size(), 1 + c.left.size() + 50 + 1);
  }
}

TEST_F(Drawing, AClearDropsWhatReachesPastTheEdgeOfTheScreen) {
  for (int i = 0; i < 100; ++i) {
    rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
    rt_line(100, -13, 300, 40, false, 0);  // a turning figure that pokes above the top
    rt_circle(1400, 880, 100, 0);          // and one past the right and the bottom
  }
  EXPECT_EQ(ops().size(), 3u);
}

TEST_F(Drawing, ACoverDoesNotDropWhatAFloodFillLeansOn) {
  rt_circle(300, 300, 100, 0);
  ext_set_fill_color(0, ext_palette_color(13));
  ext_flood_fill(0, 300, 300, ext_palette_color(0), 0);
  rt_line(150, 150, 450, 450, false, 15, 2, 15);  // covers the circle whole, after the fill
  EXPECT_EQ(ops().size(), 3u);
}

TEST_F(Drawing, AnEraseRedrawnInItsRegionLeavesNoSoftEdge) {
  // The window draws each op on the canvas; an opaque box then redraws its region from the
  // list, so what it shows equals a full redraw: no faint outline of the erased key-wait box.
  const int w = 1000, h = 625;  // a scale that puts the box edges between pixels
  auto view = platform::View::fit(w, h);
  auto incremental = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  platform::Canvas canvas(incremental);
  canvas.paint_background();
  auto step = [&] { canvas.draw_added(platform::rt().list); };
  rt_symbol(40, 40, "直線", 2, 3, 0);
  step();
  rt_line(96, 657, 400, 693, false, 13, 2, 4);
  step();
  rt_line(0, 657, 400, 693, false, 15, 2, 15);
  step();
  canvas.take_changes();  // as the window does before it shows them
  auto full = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  platform::render_list(full, view, platform::rt().list);
  cairo_surface_flush(incremental);
  auto a = cairo_image_surface_get_data(incremental), b = cairo_image_surface_get_data(full);
  int stride = cairo_image_surface_get_stride(full), differ = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      differ += (reinterpret_cast<uint32_t*>(a + y * stride)[x] & 0xFFFFFF) !=
                (reinterpret_cast<uint32_t*>(b + y * stride)[x] & 0xFFFFFF);
  EXPECT_EQ(differ, 0);
  cairo_surface_destroy(incremental);
  cairo_surface_destroy(full);
}
