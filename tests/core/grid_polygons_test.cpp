// The figure frame's results and grid lines, polygons with their corner labels and the pen
// width they give back, and one screen with every kind of figure mark on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/figure_vars.h"
#include "platform/palette.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::drawn;
using harness::of_kind;
using harness::Op;
using harness::OpKind;

namespace {

void corner(int i, float x, float y) {
  G_A(i, 1) = x;
  G_A(i, 2) = y;
}

}  // namespace

TEST(GridFrame, ResultsWithAndWithoutGrid) {
  for (float ccc2 : {15.0f, 8.0f}) {
    float v[8] = {};
    auto r = harness::run_routine([&] {
      GGX = 600;
      GGY = 50;
      YOKO = 9;
      TATE = 6;
      SIZE = 60;
      CCC2 = ccc2;
      CCC3 = 2;
      draw_grid_frame();
      v[0] = GX0, v[1] = GY0, v[2] = GX1, v[3] = GY1, v[4] = GX2, v[5] = GY2, v[6] = CCC3;
      v[7] = PI;
    });
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(v[0], 600);
    EXPECT_EQ(v[1], 410);
    EXPECT_EQ(v[2], 600);
    EXPECT_EQ(v[3], 50);
    EXPECT_EQ(v[4], 1140);
    EXPECT_EQ(v[5], 410);
    EXPECT_EQ(v[7], 3.14159f);
    if (ccc2 == 15) {
      EXPECT_TRUE(r.ops().empty()) << "colour 15: no grid";
      EXPECT_EQ(v[6], 2) << "CCC3 unchanged";
    } else {
      EXPECT_EQ(r.ops().size(), 10u + 7u);
      EXPECT_EQ(v[6], 14);
    }
  }
}

TEST(GridFrame, EveryFifthLineThickFromTheLeftAndTheBottom) {
  float pen_after = 0;
  auto r = harness::run_routine([&] {
    ext_set_draw_width(0, 5);
    GGX = 100;
    GGY = 100;
    YOKO = 12;
    TATE = 6;
    SIZE = 30;
    CCC2 = 8;
    draw_grid_frame();
    pen_after = ext_get_draw_width(0);
  });
  auto lines = of_kind(r.ops(), OpKind::Line);
  ASSERT_EQ(lines.size(), 13u + 7u);
  for (int i = 0; i <= 12; ++i) {  // verticals, left to right
    const Op& op = lines[i];
    bool thick = i % 5 == 0;
    EXPECT_EQ(op.p[0], 100 + 30 * i);
    EXPECT_EQ(op.p[2], 100 + 30 * i);
    EXPECT_EQ(op.p[1], 100);
    EXPECT_EQ(op.p[3], 280);
    EXPECT_EQ(op.pen, thick ? 3 : 1) << "column " << i;
    EXPECT_EQ(op.colour, thick ? 14 : 8) << "column " << i;
  }
  for (int i = 0; i <= 6; ++i) {  // horizontals, bottom to top
    const Op& op = lines[13 + i];
    bool thick = i % 5 == 0;
    EXPECT_EQ(op.p[1], 280 - 30 * i);
    EXPECT_EQ(op.p[0], 100);
    EXPECT_EQ(op.p[2], 460);
    EXPECT_EQ(op.pen, thick ? 3 : 1) << "row " << i;
    EXPECT_EQ(op.colour, thick ? 14 : 8) << "row " << i;
  }
  EXPECT_EQ(pen_after, 5);
}

TEST(Polygon, ClosedOutlineAndThePenGivenBack) {
  struct Case {
    float pen_before, size1;
    std::string aaa;
  };
  const Case cases[] = {{3, 5, ""}, {3, 5, "A"}, {1, 10, "P"}, {5, 2, "1"}, {4, 4, "A"}};
  for (const Case& c : cases) {
    float pen_after = 0, nagasa1 = 0;
    std::string aaa = "?";
    auto r = harness::run_routine([&] {
      ext_set_draw_width(0, c.pen_before);
      KAKU = 4;
      corner(1, 100, 300);
      corner(2, 300, 300);
      corner(3, 300, 100);
      corner(4, 100, 100);
      X_SA(1) = "A";
      X_SA(2) = "B";
      X_SA(3) = "C";
      X_SA(4) = "D";
      SIZE1 = c.size1;
      CCC2 = 0;
      CCC1 = 3;
      AAA_S = c.aaa;
      NAGASA = 10;
      draw_polygon();
      pen_after = ext_get_draw_width(0), nagasa1 = NAGASA1, aaa = AAA_S;
    });
    ASSERT_EQ(r.status, 0);
    auto lines = of_kind(r.ops(), OpKind::Line);
    std::vector<Op> edges;
    for (const Op& op : lines)
      if (op.pen == c.size1 && op.colour == 0) edges.push_back(op);
    ASSERT_EQ(edges.size(), 4u) << c.aaa;
    EXPECT_EQ(edges[3].p[0], 100);  // the last edge goes back to corner 1
    EXPECT_EQ(edges[3].p[1], 100);
    EXPECT_EQ(edges[3].p[2], 100);
    EXPECT_EQ(edges[3].p[3], 300);
    EXPECT_EQ(pen_after, c.pen_before) << "'" << c.aaa << "' SIZE1 " << c.size1;
    EXPECT_EQ(nagasa1, 10);
    EXPECT_EQ(aaa, "");
    EXPECT_EQ(drawn(r.ops(), OpKind::Text).empty(), c.aaa.empty());
  }
}

TEST(Polygon, LettersStandOutsideACounterClockwiseTriangle) {
  float nagasa = -1, iti = -1;
  std::string aaa = "?";
  auto r = harness::run_routine([&] {
    KAKU = 3;
    corner(1, 200, 400);  // A bottom left, B bottom right, C top: counter-clockwise on screen
    corner(2, 500, 400);
    corner(3, 300, 150);
    SIZE1 = 3;
    CCC2 = 0;
    CCC1 = 3;
    AAA_S = "A";
    NAGASA = 0;
    draw_polygon();
    nagasa = NAGASA, iti = ITI, aaa = AAA_S;
  });
  auto labels = drawn(r.ops(), OpKind::Text);
  ASSERT_EQ(labels.size(), 3u);
  const char* letters[] = {"A", "B", "C"};
  const float cx = 1000.0f / 3, cy = 950.0f / 3;  // the centroid
  const float corners[3][2] = {{200, 400}, {500, 400}, {300, 150}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(labels[i].text, letters[i]);
    EXPECT_EQ(labels[i].colour, 3);
    // the letter's box lies beyond its corner, seen from inside the triangle
    float mx = (labels[i].bx0 + labels[i].bx1) / 2, my = (labels[i].by0 + labels[i].by1) / 2;
    float out_x = corners[i][0] - cx, out_y = corners[i][1] - cy;
    EXPECT_GT((mx - corners[i][0]) * out_x + (my - corners[i][1]) * out_y, 0) << letters[i];
  }
  EXPECT_EQ(nagasa, 0);
  EXPECT_EQ(iti, 0);
  EXPECT_EQ(aaa, "");
}

TEST(Polygon, ClockwiseCornersPutTheLabelsInside) {
  float hh5 = 0;
  auto r = harness::run_routine([&] {
    KAKU = 3;
    corner(1, 100, 100);  // A (0,0), B (10,0), C (0,10) scaled: clockwise on the screen
    corner(2, 300, 100);
    corner(3, 100, 300);
    SIZE1 = 3;
    AAA_S = "A";
    NAGASA = 20;
    draw_polygon();
  });
  auto labels = drawn(r.ops(), OpKind::Text);
  ASSERT_EQ(labels.size(), 3u);
  // A's label is placed down and to the right of A, into the triangle
  float mx = (labels[0].bx0 + labels[0].bx1) / 2, my = (labels[0].by0 + labels[0].by1) / 2;
  EXPECT_GT(mx, 100);
  EXPECT_GT(my, 100);
  EXPECT_LT(mx + my, 400);  // on A's side of the hypotenuse BC
  harness::run_routine([&] {
    ZX0 = 100, ZY0 = 100, ZX1 = 300, ZY1 = 100, ZX2 = 100, ZY2 = 300, ITI = -1;
    compute_angle_rays();
    hh5 = HH5;
  });
  EXPECT_NEAR(hh5, 7 * 3.14159f / 4, 1e-5);
}

TEST(Polygon, TextLabelsSkipAnEmptyEntry) {
  auto r = harness::run_routine([] {
    KAKU = 3;
    corner(1, 200, 400);
    corner(2, 500, 400);
    corner(3, 300, 150);
    X_SA(1) = "";
    X_SA(2) = "Q";
    X_SA(3) = "R";
    SIZE1 = 3;
    AAA_S = "1";
    NAGASA = 10;
    draw_polygon();
  });
  auto labels = drawn(r.ops(), OpKind::Text);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "Q");
  EXPECT_EQ(labels[1].text, "R");
}

TEST(Polygon, LettersCountOnFromTheFirstAndNagasaStaysWithoutLabels) {
  float nagasa_plain = 0;
  auto r = harness::run_routine([&] {
    KAKU = 4;
    corner(1, 100, 300);
    corner(2, 300, 300);
    corner(3, 300, 100);
    corner(4, 100, 100);
    SIZE1 = 3;
    AAA_S = "";
    NAGASA = 20;
    draw_polygon();
    nagasa_plain = NAGASA;
    AAA_S = "P";
    NAGASA = 20;
    draw_polygon();
  });
  EXPECT_EQ(nagasa_plain, 20);
  EXPECT_EQ(NAGASA, 0);
  auto labels = drawn(r.ops(), OpKind::Text);
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0].text, "P");
  EXPECT_EQ(labels[1].text, "Q");
  EXPECT_EQ(labels[2].text, "R");
  EXPECT_EQ(labels[3].text, "S");
}

// One screen of a lesson figure: a frame, a labelled triangle, an angle mark with its label, a
// right-angle mark, ticks, a parallel mark, an arrow and a dotted arc with its length. With
// COURSEWARE_SHOTS set, the screen is written there as figure_marks.png.
TEST(FigureScreen, EveryMarkOnOneFrame) {
  auto r = harness::run_routine([] {
    ext_set_draw_width(0, 3);
    GGX = 80;
    GGY = 60;
    YOKO = 20;
    TATE = 12;
    SIZE = 60;
    CCC2 = 12;
    draw_grid_frame();
    // triangle A (2, 2), B (10, 2), C (4, 8), counter-clockwise on the screen
    auto at = [](float x, float y, int i) { corner(i, GX0 + SIZE * x, GY0 - SIZE * y); };
    at(2, 2, 1);
    at(10, 2, 2);
    at(4, 8, 3);
    KAKU = 3;
    SIZE1 = 5;
    CCC2 = 0;
    CCC1 = 0;
    AAA_S = "A";
    NAGASA = 10;
    draw_polygon();
    ext_set_draw_width(0, 3);
    // angle B, two arcs, labelled
    ZX0 = G_A(2, 1), ZY0 = G_A(2, 2);
    ZX1 = G_A(3, 1), ZY1 = G_A(3, 2);
    ZX2 = G_A(1, 1), ZY2 = G_A(1, 2);
    ITI = 1;
    HONSU = 2;
    NAGASA = 70;
    CCC3 = 7;
    CCC1 = 7;
    AAA_S = "45%";
    draw_angle_mark();
    // angle A as a filled sector
    ZX0 = G_A(1, 1), ZY0 = G_A(1, 2);
    ZX1 = G_A(2, 1), ZY1 = G_A(2, 2);
    ZX2 = G_A(3, 1), ZY2 = G_A(3, 2);
    ITI = 1;
    HONSU = 0;
    NAGASA = 50;
    CCC2 = 0;
    CCC3 = 13;
    CCC1 = 3;
    AAA_S = "a";
    AAAX = 5;
    draw_angle_mark();
    // the altitude from C with its right-angle mark
    ext_set_draw_width(0, 5);
    AX = G_A(1, 1), AY = G_A(1, 2), BX = G_A(2, 1), BY = G_A(2, 2);
    CX = G_A(3, 1), CY = G_A(3, 2);
    perpendicular_foot();
    float hx = EX, hy = EY;
    rt_line(G_A(3, 1), G_A(3, 2), hx, hy, false, 5);
    ext_set_draw_width(0, 3);
    ZX0 = hx, ZY0 = hy, ZX1 = G_A(2, 1), ZY1 = G_A(2, 2), ZX2 = G_A(3, 1), ZY2 = G_A(3, 2);
    ITI = 1;
    NAGASA = 24;
    CCC2 = 5;
    draw_right_angle_mark();
    // one tick on AC, two on CB
    AX = G_A(1, 1), AY = G_A(1, 2), BX = G_A(3, 1), BY = G_A(3, 2);
    HONSU = 1, AIDA = 8, ITI = -8, NAGASA = 14, CCC2 = 3;
    draw_equal_length_ticks();
    AX = G_A(3, 1), AY = G_A(3, 2), BX = G_A(2, 1), BY = G_A(2, 2);
    HONSU = 2, AIDA = 8, ITI = -12, NAGASA = 14, CCC2 = 3;
    draw_equal_length_ticks();
    // a line parallel to AB through C, with chevrons on both
    ext_set_draw_width(0, 5);
    rt_line(GX0 + SIZE * 1, GY0 - SIZE * 8, GX0 + SIZE * 13, GY0 - SIZE * 8, false, 0);
    ext_set_draw_width(0, 3);
    for (float y : {2.0f, 8.0f}) {
      AX = GX0 + SIZE * 1, AY = GY0 - SIZE * y, BX = GX0 + SIZE * 13, BY = AY;
      A = 1, B = 1, HONSU = 1, NAGASA = 24, CCC2 = 7;
      draw_parallel_mark();
    }
    // an arrow: the translation of A
    ZX0 = GX0 + SIZE * 12, ZY0 = GY0 - SIZE * 10;
    ZX = GX0 + SIZE * 17, ZY = GY0 - SIZE * 6;
    MUKI = 1, YA = 0, NAGASA = 24, CCC2 = 3;
    ext_set_draw_width(0, 4);
    draw_arrow();
    // the length of AB as a dotted arc below it
    ext_set_draw_width(0, 5);
    ZX0 = G_A(1, 1), ZY0 = G_A(1, 2), ZX1 = G_A(2, 1), ZY1 = G_A(2, 2);
    TAKASA = 3, HOUKOU = 1, NAKA = 0, HABA = 5, CCC2 = 5;
    AAA_S = "8cm", CCC1 = 5;
    draw_dotted_arc();
  });
  ASSERT_EQ(r.status, 0);
  // the filled sector at A shows its fill colour inside the angle
  float ax = 80 + 120, ay = 60 + 720 - 120;
  int inside = harness::pixel_at(ax + 30, ay - 8);
  EXPECT_EQ(inside, platform::palette_value(13));
  // the labels that were asked for are all on screen
  std::vector<std::string> want = {"A", "B", "C", "8"};
  for (const std::string& w : want) EXPECT_NE(r.find_text(w), nullptr) << w;
  if (const char* dir = std::getenv("COURSEWARE_SHOTS"))
    harness::snapshot(std::string(dir) + "/figure_marks.png");
}
