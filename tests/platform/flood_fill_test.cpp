// The one area fill that is not a filled shape: the lens between two quarter circles, painted
// from its centre up to the colour-0 border.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/palette.h"
#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"

using platform::palette_value;

namespace {

// The square of side 350 with corners (840, 50) and (1190, 400), the quarter circles of radius
// 350 about its lower left and upper right corners, and the fill from its centre. `gap` cuts
// the first arc short, leaving a hole in the border near (840, 50).
void draw_lens(bool gap) {
  platform::reset_runtime(platform::make_headless_backend({}, "", ""));
  ext_set_draw_width(0, 5);
  rt_circle(840, 400, 350, 0, gap ? 0.77f : 0.75f, 0);
  rt_circle(1190, 50, 350, 0, 0.25f, 0.5f);
  ext_set_fill_color(0, ext_palette_color(13));
  ext_set_fill_style(0, 0);
  ext_flood_fill(0, 1015, 225, ext_palette_color(0), 0);
  rt_line(840, 50, 1190, 400, false, 0, 1);
}

struct Frame {
  cairo_surface_t* s;
  platform::View v;
  explicit Frame(int w, int h)
      : s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), v(platform::View::fit(w, h)) {
    platform::render_list(s, v, platform::rt().list);
  }
  ~Frame() { cairo_surface_destroy(s); }
  int at_px(int x, int y) const {
    auto d = cairo_image_surface_get_data(s);
    return static_cast<int>(
        reinterpret_cast<uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x] & 0xFFFFFF);
  }
  int at(float x, float y) const {
    return at_px(static_cast<int>(v.ox + x * v.scale), static_cast<int>(v.oy + y * v.scale));
  }
};

const int kSizes[][2] = {{1440, 900},  {1920, 1080}, {800, 500},
                         {3000, 1875}, {1024, 768},  {640, 400}};

double dist(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

}  // namespace

TEST(FloodFill, PaintsExactlyTheLensAtEveryScale) {
  draw_lens(false);
  for (auto [w, h] : kSizes) {
    Frame f(w, h);
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    EXPECT_EQ(f.at(1015, 225), palette_value(13));  // the start point
    EXPECT_EQ(f.at(850, 390), palette_value(15));   // the square's corner parts outside the lens
    EXPECT_EQ(f.at(1180, 60), palette_value(15));
    EXPECT_EQ(f.at(700, 600), palette_value(15));  // the rest of the screen
    // Every pixel of the square (clear of its outline): inside the lens (clear of the border)
    // painted, outside it untouched; in the border's soft edge on the lens side no pixel lighter
    // than the paint.
    const double lum13 = platform::relative_luminance(palette_value(13));
    const double edge = 2.5 + 1.5 / f.v.scale;  // half the pen and a pixel and a half
    int wrong = 0;
    for (int py = static_cast<int>(f.v.oy + 56 * f.v.scale); py < f.v.oy + 394 * f.v.scale; ++py) {
      for (int px = static_cast<int>(f.v.ox + 846 * f.v.scale); px < f.v.ox + 1184 * f.v.scale;
           ++px) {
        double x = (px + 0.5 - f.v.ox) / f.v.scale, y = (py + 0.5 - f.v.oy) / f.v.scale;
        double d1 = dist(x, y, 840, 400) - 350, d2 = dist(x, y, 1190, 50) - 350;
        int c = f.at_px(px, py);
        bool in = d1 < 0 && d2 < 0;
        bool clear = std::fabs(d1) > edge && std::fabs(d2) > edge;
        if (clear && in && c != palette_value(13)) ++wrong;
        if (clear && !in && c != palette_value(15)) ++wrong;
        if (!clear && in && platform::relative_luminance(c) > lum13 + 0.01) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(FloodFill, AGapInTheBorderLetsThePaintOut) {
  // The same figure with a hole in one arc: the paint runs out of the lens and over the
  // corners, which the test above requires to stay white.
  draw_lens(true);
  Frame f(1440, 900);
  EXPECT_EQ(f.at(1015, 225), palette_value(13));
  EXPECT_EQ(f.at(850, 390), palette_value(13));
  EXPECT_EQ(f.at(700, 600), palette_value(13));
}

TEST(FloodFill, StartOnTheBorderPaintsNothing) {
  platform::reset_runtime(platform::make_headless_backend({}, "", ""));
  ext_set_draw_width(0, 5);
  rt_circle(300, 300, 100, 0);
  ext_set_fill_color(0, ext_palette_color(13));
  ext_flood_fill(0, 400, 300, ext_palette_color(0), 0);
  Frame f(1440, 900);
  EXPECT_EQ(f.at(300, 300), palette_value(15));
  EXPECT_EQ(f.at(600, 600), palette_value(15));
}

TEST(FloodFill, BorderDrawnOverByAnotherColourIsNoBorder) {
  // A white box over part of the circle erases that part of the border.
  platform::reset_runtime(platform::make_headless_backend({}, "", ""));
  ext_set_draw_width(0, 3);
  rt_circle(300, 300, 100, 0);
  rt_line(380, 280, 420, 320, false, 15, 2, 15);
  ext_set_fill_color(0, ext_palette_color(13));
  ext_flood_fill(0, 300, 300, ext_palette_color(0), 0);
  Frame f(1440, 900);
  EXPECT_EQ(f.at(300, 300), palette_value(13));
  EXPECT_EQ(f.at(600, 600), palette_value(13));
}
