// The window's way of drawing, without the window: each op drawn on the canvas as it comes, the
// list drawn again inside each erase, flood fills kept, and a present that shows only the
// rectangles that changed. What is shown must equal the whole list drawn afresh, pixel for
// pixel, at every size.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/canvas.h"
#include "platform/palette.h"
#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/support/harness.h"
#include "tests/support/lens.h"

using platform::Canvas;
using platform::DisplayList;
using platform::PixelRect;

namespace {

// A screen: the canvas draws on its surface as the window's does; present() copies only the
// rectangles that changed to what is shown.
class Shown {
 public:
  Shown(const DisplayList& list, int w, int h) : list_(list) { resize(w, h); }
  ~Shown() { drop(); }

  void drawn() { canvas_->draw_added(list_); }
  void cleared() { canvas_->cleared(list_); }
  // A new surface at the new size, drawn whole and shown whole, as after a window's resize.
  void resize(int w, int h) {
    drop();
    w_ = w;
    h_ = h;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    canvas_ = std::make_unique<Canvas>(surface_);
    canvas_->draw_list(list_);
    shown_.assign(static_cast<size_t>(w) * h, 0x123456);  // not a colour of the palette
    present();
  }
  // Shows the rectangles that changed, and gives them.
  std::vector<PixelRect> present() {
    cairo_surface_flush(surface_);
    std::vector<PixelRect> changes = canvas_->take_changes();
    for (const PixelRect& r : changes)
      for (int y = r.y0; y < r.y1; ++y) {
        const uint32_t* from = row(surface_, y);
        for (int x = r.x0; x < r.x1; ++x)
          shown_[static_cast<size_t>(y) * w_ + x] = from[x] & 0xFFFFFF;
      }
    return changes;
  }
  // Pixels of what is shown that differ from the list drawn whole at this size.
  long off() const {
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w_, h_);
    platform::render_list(full, platform::View::fit(w_, h_), list_);
    long n = 0;
    for (int y = 0; y < h_; ++y) {
      const uint32_t* want = row(full, y);
      for (int x = 0; x < w_; ++x)
        n += shown_[static_cast<size_t>(y) * w_ + x] != (want[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(full);
    return n;
  }
  Canvas& canvas() { return *canvas_; }

 private:
  static const uint32_t* row(cairo_surface_t* s, int y) {
    auto data = cairo_image_surface_get_data(s) +
                static_cast<size_t>(y) * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(data);
  }
  void drop() {
    canvas_.reset();
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }

  const DisplayList& list_;
  int w_ = 0, h_ = 0;
  cairo_surface_t* surface_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  std::vector<uint32_t> shown_;
};

// The run-time layer drawing onto a Shown, as it draws onto the window.
class OnShown : public platform::Backend {
 public:
  explicit OnShown(Shown& s) : s_(s) {}
  void drawn(const DisplayList&) override { s_.drawn(); }
  void cleared() override { s_.cleared(); }
  std::string next_key(int) override { return {}; }
  [[noreturn]] void halt() override { throw ProgramEnd{3}; }

 private:
  Shown& s_;
};

// The lens with a text beside it.
void draw_lens() {
  ext_set_draw_width(0, 5);
  rt_symbol(40, 40, "求める面積は", 2, 3, 5);
  lens::draw();
}

}  // namespace

TEST(Canvas, WhatIsShownEqualsAFullRedrawThroughFillsErasesBlinksAndResizes) {
  const int sizes[][2] = {{1920, 1080}, {1366, 768}, {1000, 625}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    Shown shown(platform::rt().list, w, h);
    platform::reset_runtime(std::make_unique<OnShown>(shown));
    auto shows_the_list = [&](const char* what) {
      shown.present();
      EXPECT_EQ(shown.off(), 0) << what;
    };
    draw_lens();
    shows_the_list("the lens");
    EXPECT_EQ(shown.canvas().floods_worked_out(), 1);

    // Erases across the fill, over its border and its start, and one far from it.
    rt_line(900, 150, 1100, 260, false, 15, 2, 15);
    shows_the_list("an erase across the fill");
    rt_line(1000, 20, 1200, 120, false, 15, 2, 15);
    shows_the_list("an erase over the border");
    rt_symbol(1030, 140, "Ａ", 2, 2, 0);
    rt_line(0, 657, 400, 693, false, 15, 2, 15);
    shows_the_list("an erase away from the fill");
    // A panel, and an erase of a letter on it that reaches out over the panel's edge.
    rt_line(200, 500, 600, 640, false, 13, 2, 10);
    rt_symbol(550, 560, "Ａ", 1, 1, 0);
    rt_line(540, 550, 700, 600, false, 15, 2, 15);
    shows_the_list("an erase across the edge of a panel");
    // The blinking dot, on and off, on the fill and beside the answer field.
    for (int i = 0; i < 3; ++i) {
      rt_circle(1100, 300, 4, 5, 0, 0, true, 5);
      rt_circle(1064, 656, 4, 5, 0, 0, true, 5);
      shows_the_list("the dots on");
      rt_circle(1100, 300, 4, 15, 0, 0, true, 15);
      rt_circle(1064, 656, 4, 15, 0, 0, true, 15);
      shows_the_list("the dots off");
    }
    EXPECT_EQ(shown.canvas().floods_worked_out(), 1)
        << "an erase or a blink worked the fill out again";

    // A new size works the fill out once, at its scale.
    shown.resize(h, w);
    shows_the_list("the resized screen");
    rt_line(700, 200, 1000, 300, false, 15, 2, 15);
    shows_the_list("an erase across the fill after the resize");
    EXPECT_EQ(shown.canvas().floods_worked_out(), 1);
    shown.resize(w, h);

    // A second fill, bounded by a circle of another colour; then a clear.
    ext_set_draw_width(0, 3);
    rt_circle(300, 450, 120, 13);
    ext_set_fill_color(0, ext_palette_color(10));
    ext_flood_fill(0, 300, 450, ext_palette_color(13), 0);
    rt_line(250, 400, 350, 480, false, 15, 2, 15);
    shows_the_list("a second fill and an erase over it");
    EXPECT_EQ(shown.canvas().floods_worked_out(), 2);
    rt_cls(0);
    draw_lens();
    shows_the_list("the lens after a clear");
    rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
    shows_the_list("the whole area erased");
    platform::reset_runtime(nullptr);
  }
}

TEST(Canvas, ErasesAtTheEdgesOfTheAreaOverAPanelEqualFullRedraws) {
  // A panel wider than the screen, letters at its four edges, each then erased in the panel's
  // colour. Where the edge of the area falls between pixels (1366 x 768 puts the left one at
  // 68.6, 1000 x 700 the top one at 37.5), the panel covers the pixels there only in part.
  const int sizes[][2] = {{1366, 768}, {1000, 700}, {1920, 1080}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    Shown shown(platform::rt().list, w, h);
    platform::reset_runtime(std::make_unique<OnShown>(shown));
    rt_line(-200, -200, 1700, 1100, false, 13, 2, 10);
    rt_symbol(0, 300, "Ａ", 1, 1, 0);
    rt_symbol(1420, 300, "Ａ", 1, 1, 0);
    rt_symbol(700, 0, "Ａ", 1, 1, 0);
    rt_symbol(700, 884, "Ａ", 1, 1, 0);
    shown.present();
    EXPECT_EQ(shown.off(), 0) << "the letters";
    rt_line(0, 290, 60, 330, false, 10, 2, 10);
    rt_line(1380, 290, 1440, 330, false, 10, 2, 10);
    rt_line(690, 0, 730, 20, false, 10, 2, 10);
    rt_line(690, 880, 730, 900, false, 10, 2, 10);
    shown.present();
    EXPECT_EQ(shown.off(), 0) << "the letters erased";
    platform::reset_runtime(nullptr);
  }
}

TEST(Canvas, AFrameOfManyErasesAndLaterCoversEqualsAFullRedraw) {
  // The window draws a frame when it shows it: each frame below is shown once, at its end.
  const int sizes[][2] = {{1920, 1080}, {1366, 768}, {3840, 2160}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    Shown shown(platform::rt().list, w, h);
    platform::reset_runtime(std::make_unique<OnShown>(shown));
    ext_set_draw_width(0, 3);
    auto dot = [](int k, int colour) {
      const float a = static_cast<float>(k) / 180 * 3.14159f;
      rt_circle(700 + 330 * std::cos(a), 450 - 330 * std::sin(a), 5, colour, 0, 0, true, colour);
    };
    // Two half discs under a dotted arc whose dots overlap, a line across them and a text.
    rt_circle(700, 450, 300, 0, 0, 0.5, true, 12);
    rt_circle(700, 450, 300, 0, 0.5, 1, true, 11);
    for (int k = 0; k < 180; ++k) dot(k, 5);
    rt_line(300, 200, 1100, 260, false, 6);
    rt_symbol(650, 430, "ＡＢ", 2, 2, 0);
    shown.present();
    EXPECT_EQ(shown.off(), 0) << "the figure";

    // One dot in four recoloured (an erase each: its neighbours reach out of the erased box), a
    // polygon across an erase that a later panel covers whole, and an op drawn after the panel.
    for (int k = 0; k < 180; k += 4) {
      dot(k, 15);
      dot(k, 2);
    }
    rt_connect({300, 200, 900, 300, 500, 700, 300, 200}, 4, true, 9);
    rt_line(440, 330, 520, 380, false, 15, 2, 15);
    rt_line(380, 280, 620, 460, false, 0, 2, 14);
    rt_symbol(400, 350, "Ｃ", 2, 2, 1);
    shown.present();
    EXPECT_EQ(shown.off(), 0) << "the dots recoloured, the polygon under a panel";

    // An erase of most of the screen, and the text drawn again.
    rt_line(0, 0, 1100, 900, false, 15, 2, 15);
    rt_symbol(650, 430, "ＡＢ", 2, 2, 0);
    shown.present();
    EXPECT_EQ(shown.off(), 0) << "most of the screen erased";
    platform::reset_runtime(nullptr);
  }
}

TEST(Canvas, RealScreensShownKeyByKeyEqualFullRedraws) {
  // Each walk replayed op by op on a canvas; at every key the program waited for, what is shown
  // is compared with the list drawn whole.
  struct Walk {
    const cw::Program& program;
    const char* keys;
    int seed;
  } walks[] = {
      // P176 ⑤ to the lens, then digits at the menu over it, past a full answer field
      {programs::chapter_review,
       "2{enter}5{enter}abcdefgabcabcdefg"
       "123456789012345",
       1},
      // circles_sectors lesson 3 ③, the heaviest screen of the tours, then digits at its menu
      {programs::circles_sectors,
       "3{enter}3{enter}xxxxxxxxxxxx"
       "1234",
       7},
      // ruler_compass lesson 1: constructions with many erases
      {programs::ruler_compass, "1{enter}1{enter}abcdefghijklmnop", 1},
      // steps that erase the figure's half of the screen and draw it again, part of it moved:
      // lines_moves lesson 4's first two slides, lesson 6's turn, symmetry_intro's fold
      {programs::lines_moves, "4{enter}x1{enter}1{enter}abcdefghijk12{enter}abcdefghijk", 1},
      {programs::lines_moves,
       "6{enter}1{enter}{left}{left}{left}{left}{left}{left}{left}{left}{left}{left}{left}{left}",
       1},
      {programs::symmetry_intro,
       "1{enter}1{enter}45{enter}x{right}{right}{right}{right}{right}{right}{right}{right}{right}"
       "{right}{right}{right}",
       1},
      // circles_sectors lesson 1 ①: the arcs recoloured a dot at a time, 298 erases in a frame
      {programs::circles_sectors, "1{enter}1{enter}abcdef", 7},
  };
  const int sizes[][2] = {{1920, 1080}, {1366, 768}, {3840, 2160}};
  for (const Walk& walk : walks) {
    harness::Run run = harness::run_program(walk.program, walk.keys, walk.seed);
    for (auto [w, h] : sizes) {
      SCOPED_TRACE(std::string(walk.program.name) + " " + walk.keys + " at " + std::to_string(w) +
                   " x " + std::to_string(h));
      DisplayList list;
      Shown shown(list, w, h);
      int keys = 0;
      for (const platform::Event& e : run.log) {
        if (e.type == platform::Event::Clear) {
          list.clear();
          shown.cleared();
        } else if (e.type == platform::Event::Draw) {
          if (list.add(e.op)) shown.drawn();
        } else {
          ++keys;
          shown.present();
          long off = shown.off();
          EXPECT_EQ(off, 0) << "before key " << keys;
          if (off) break;
        }
      }
      EXPECT_GE(keys, 8);
    }
  }
}

TEST(Canvas, APresentTakesOnlyTheRectanglesThatChanged) {
  const int w = 1920, h = 1080;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  platform::reset_runtime(nullptr);
  Canvas canvas(s);
  auto draw = [&] { canvas.draw_added(platform::rt().list); };
  draw_lens();
  canvas.draw_list(platform::rt().list);
  EXPECT_EQ(canvas.take_changes(), (std::vector<PixelRect>{{0, 0, w, h}}));
  EXPECT_TRUE(canvas.take_changes().empty()) << "nothing drawn, nothing to show";

  // The dot: a disc of radius 4 and pen 3 at (1064, 656), 1.2 pixels a unit, 96 from the left.
  const platform::View v = canvas.view();
  auto device = [&](float x, float y) {
    return std::pair{static_cast<int>(v.ox + x * v.scale), static_cast<int>(v.oy + y * v.scale)};
  };
  auto [dx0, dy0] = device(1064 - 5.5f, 656 - 5.5f);
  auto [dx1, dy1] = device(1064 + 5.5f, 656 + 5.5f);
  ext_set_draw_width(0, 3);
  rt_circle(1064, 656, 4, 5, 0, 0, true, 5);
  draw();
  std::vector<PixelRect> dot = canvas.take_changes();
  ASSERT_EQ(dot.size(), 1u);
  EXPECT_LE(dot[0].x0, dx0);
  EXPECT_LE(dot[0].y0, dy0);
  EXPECT_GE(dot[0].x1, dx1 + 1);
  EXPECT_GE(dot[0].y1, dy1 + 1);
  EXPECT_LT(dot[0].area(), 24 * 24);

  // A key's answer: the dot off, the digit, the dot one cell on: side by side, one rectangle.
  rt_circle(1064, 656, 4, 15, 0, 0, true, 15);
  draw();
  rt_symbol(1056, 648, "1", 1, 1, 5);
  draw();
  rt_circle(1072, 656, 4, 5, 0, 0, true, 5);
  draw();
  std::vector<PixelRect> key = canvas.take_changes();
  ASSERT_EQ(key.size(), 1u);
  EXPECT_LT(key[0].area(), 40 * 40);

  // A prompt box, then an erase of it far from the dot, and the dot: two rectangles; the
  // erase's is its box and a pixel round.
  rt_line(96, 657, 400, 693, false, 13, 2, 4);
  draw();
  canvas.take_changes();
  rt_line(96, 657, 400, 693, false, 15, 2, 15);
  draw();
  rt_circle(1064, 656, 4, 5, 0, 0, true, 5);
  draw();
  std::vector<PixelRect> two = canvas.take_changes();
  ASSERT_EQ(two.size(), 2u);
  const PixelRect erased = two[0].x0 < two[1].x0 ? two[0] : two[1];
  auto [bx0, by0] = device(96 - 1.5f, 657 - 1.5f);
  EXPECT_NEAR(erased.x0, bx0, 2);
  EXPECT_NEAR(erased.y0, by0, 2);
  EXPECT_LT(erased.area(), (308 * 1.2 + 6) * (40 * 1.2 + 6));
  // An erase where nothing is drawn changes no pixel.
  rt_line(96, 720, 400, 760, false, 15, 2, 15);
  draw();
  EXPECT_TRUE(canvas.take_changes().empty());
  cairo_surface_destroy(s);
}

// A screen of a figure on a panel, with a moving part: the half that a lesson step erases.
void draw_step(float moved) {
  rt_line(600, 0, 1500, 900, false, 15, 2, 15);  // the step's erase
  rt_line(600, 30, 1200, 630, false, 0, 2, 11);
  for (int k = 0; k < 8; ++k) {
    const float x = 650 + 60 * static_cast<float>(k);
    rt_connect({x, 80, x + 40, 80, x + 20, 140, x, 80}, 0, true, 13);
    rt_symbol(x + 8, 90, "ア", 1, 1, 3);
  }
  rt_connect({moved, 300, moved + 80, 300, moved + 40, 400, moved, 300}, 5);
  rt_line(16, 657, 496, 693, false, 13, 2, 4);
  rt_symbol(48, 666, "１で次のステップ", 1, 1, 9);
}

TEST(Canvas, AStepThatDrawsTheFigureAgainRepaintsAndShowsOnlyWhatMoved) {
  const int w = 1920, h = 1080;
  Shown shown(platform::rt().list, w, h);
  platform::reset_runtime(std::make_unique<OnShown>(shown));
  ext_set_draw_width(0, 3);
  rt_symbol(40, 40, "図形の移動", 2, 2, 0);
  draw_step(700);
  shown.present();
  draw_step(700);
  std::vector<PixelRect> changes = shown.canvas().take_changes();
  EXPECT_TRUE(changes.empty()) << "the same screen again changes no pixel";
  long area = 0;
  for (float moved : {760.0f, 820.0f, 880.0f}) {
    draw_step(moved);
    changes = shown.canvas().take_changes();
    area = 0;
    for (const PixelRect& r : changes) area += r.area();
    // The part moved by 60 units, 1.2 pixels a unit: its old and new places and their edges.
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 240 * 160) << "moved to " << moved;
  }
  platform::reset_runtime(nullptr);
}

TEST(Canvas, OpsDrawnAgainInAnotherOrderAmongTheOthersEqualAFullRedraw) {
  // What is drawn again, unchanged, now comes under (or over) ops that the surface shows the
  // other way round, or no longer under an erase; where they meet, the screen must change.
  struct Case {
    const char* what;
    void (*first)();
    void (*then)();
  } cases[] = {
      {"a disc erased and drawn again, over a line that was drawn over it and stays",
       [] {
         rt_line(250, 250, 350, 350, false, 15, 2, 15);
         rt_circle(300, 300, 40, 5, 0, 0, true, 12);
         rt_line(200, 300, 800, 300, false, 0);  // reaches out of the erase: kept
       },
       [] {
         rt_line(250, 250, 350, 350, false, 15, 2, 15);
         rt_circle(300, 300, 40, 5, 0, 0, true, 12);
       }},
      {"a new text under a panel that is drawn again over it",
       [] { rt_line(100, 600, 500, 700, false, 13, 2, 4); },
       [] {
         rt_line(80, 580, 520, 720, false, 15, 2, 15);
         rt_symbol(60, 610, "後ろに隠れる", 3, 3, 0);
         rt_line(100, 600, 500, 700, false, 13, 2, 4);
       }},
      {"a text drawn again on a new screen, where an erase of the one before hid part of it",
       [] {
         rt_symbol(300, 300, "見えるか", 2, 2, 0);
         rt_line(330, 290, 380, 350, false, 15, 2, 15);
       },
       [] {
         rt_cls(0);
         rt_symbol(300, 300, "見えるか", 2, 2, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shown shown(platform::rt().list, 1366, 768);
    platform::reset_runtime(std::make_unique<OnShown>(shown));
    ext_set_draw_width(0, 3);
    c.first();
    shown.present();
    c.then();
    shown.present();
    EXPECT_EQ(shown.off(), 0);
    platform::reset_runtime(nullptr);
  }
}

TEST(Canvas, ANewScreenRepaintsAndShowsOnlyWhereEitherScreenDraws) {
  // A screen of a panel, a text and an erase in the background colour below them, then another
  // over it that draws the text again where it stood: by a clear of the list, and by a box in the
  // background colour over the whole area, which the lessons draw.
  struct Case {
    const char* what;
    void (*new_screen)();
  } cases[] = {
      {"a clear", [] { rt_cls(0); }},
      {"a box over the whole area", [] { rt_line(0, 0, 1760, 1800, false, 15, 2, 15); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int w = 1920, h = 1080;
    Shown shown(platform::rt().list, w, h);
    platform::reset_runtime(std::make_unique<OnShown>(shown));
    ext_set_draw_width(0, 3);
    c.new_screen();
    rt_line(22, 10, 1342, 400, false, 15, 2, 10);
    rt_symbol(100, 100, "メニュー", 2, 2, 15);
    rt_line(0, 450, 1440, 900, false, 15, 2, 15);
    rt_symbol(100, 800, "番号を入力", 1, 1, 0);
    shown.present();
    c.new_screen();
    rt_symbol(100, 800, "番号を入力", 1, 1, 0);
    rt_symbol(600, 100, "図形の移動", 2, 2, 3);
    const std::vector<PixelRect> changes = shown.present();
    EXPECT_EQ(shown.off(), 0);
    const platform::View v = shown.canvas().view();
    auto meets = [&](float x0, float y0, float x1, float y1) {
      const PixelRect r{
          static_cast<int>(v.ox + x0 * v.scale), static_cast<int>(v.oy + y0 * v.scale),
          static_cast<int>(v.ox + x1 * v.scale), static_cast<int>(v.oy + y1 * v.scale)};
      return std::any_of(changes.begin(), changes.end(), [&](const PixelRect& c) {
        return std::max(c.x0, r.x0) < std::min(c.x1, r.x1) &&
               std::max(c.y0, r.y0) < std::min(c.y1, r.y1);
      });
    };
    EXPECT_TRUE(meets(22, 10, 1342, 400)) << "the panel taken away";
    EXPECT_FALSE(meets(0, 470, 1440, 780)) << "blank on both screens";
    EXPECT_FALSE(meets(104, 804, 176, 812)) << "the text drawn again where it stood";
    for (const PixelRect& r : changes)
      EXPECT_TRUE(r.x0 >= 96 && r.x1 <= 96 + 1728) << "the letterbox stays as it is";
    platform::reset_runtime(nullptr);
  }
}
