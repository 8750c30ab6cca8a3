// Lesson 1, item ①: the cake-cutting guide. Four circles about one centre, each divided into
// 4, 5, 6 or 8 equal parts by dotted radii and numbered tags; the five radii of the 5-part
// division solid; why they are 72° apart; a protractor laid along one of them.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

struct Division {
  float parts, step, dots, circle, box;
  const char* numeral;
};

// 4, 5, 6 and 8 parts: dotted radii in `dots`, the circle of radius 3..6 SIZE in `circle`,
// the tags in `box`
constexpr Division kDivisions[4] = {
    {4, 90, kDeepPurple, 3, kLightAmber, "4"},
    {5, 72, kBlack, 0, kOrange, "5"},
    {6, 60, kGrey, 7, kTeal, "6"},
    {8, 45, kLightAmber, 9, kLightAmber, "8"},
};

constexpr ProtractorLook kProtractor = {.marks = kCrimson, .lines = kCrimson, .label = kCrimson};

}  // namespace

void draw_numeral_tag() {
  const float x1 = X - 20, y1 = Y - 23;
  text_cell(x1, y1, 40, 46, CCC2, CCC3, CCC1, "");  // in the colours the caller set
  const int ink = rt_palette_number(CCC1);
  {
    DrawingState stroke({.pen = 4});
    rt_connect({x1 + 4, y1 + 5, x1 + 4, y1 + 32}, ink);
  }
  {
    DrawingState numeral({.pen = 3, .font_size = 48});
    rt_connect({x1 + 6, y1 + 40, x1 + 14, y1 + 5}, ink);
    rt_symbol(x1 + 16, y1, AAA_S, 1, 1, ink);
  }
  // The tag leaves the pen at 3: the cell of each tag after the first is drawn at that width.
  ext_set_draw_width(0, 3);
  X = x1;
  Y = y1;
}

void draw_protractor() { draw_protractor_as(kProtractor); }

void show_cake_cutting_tool() {
  start_screen({.xi0 = 30, .xi1 = std::nullopt, .yi1 = 30});

  text_cursor(kGrey, XI0, YI1, "P166");
  text_after(kDeepPurple, "ケーキを5等分するには?");
  wait_any_key();

  // the guide
  set_figure_frame(720, 80, 8, 9, 50, kWhite);
  X_A(0) = 4;
  Y_A(0) = 4;
  to_screen(0, 0);
  dot_at(0, kDeepPurple, 8);
  R1 = 3 * SIZE;
  R2 = 4 * SIZE;
  R3 = 5 * SIZE;
  R4 = 6 * SIZE;
  for (int j = 1; j <= 4; ++j) {
    T_A(j) = kDivisions[j - 1].step;
    T_A(10 + j) = kDivisions[j - 1].parts;
  }

  // the dotted radii of every division, all as long as the outer circle
  for (int j = 1; j <= 4; ++j) {
    for (int i = 1; i <= static_cast<int>(T_A(10 + j)); ++i) {
      const Place end = towards(0, R4, radians(90 + T_A(j) * static_cast<float>(i - 1)));
      dotted_arc(X_A(0), Y_A(0), end.x, end.y,
                 {.colour = kDivisions[j - 1].dots,
                  .side = 1,
                  .every = 5,
                  .height = 0,
                  .label_colour = kUnchanged});
    }
  }
  // the five solid radii of the 5-part division
  for (int i = 1; i <= 5; ++i) {
    const Place end = towards(0, R4, radians(90 + 72 * static_cast<float>(i - 1)));
    rt_line(X_A(0), Y_A(0), end.x, end.y, false, kBlack);
  }
  // the tag points: row j on the circle of radius (2 + j) SIZE
  for (int j = 1; j <= 4; ++j) {
    for (int i = 1; i <= 8; ++i) {
      const float a = 90 + T_A(j) * static_cast<float>(i - 1);
      point_towards(10 * (j - 1) + i, 0, (2 + static_cast<float>(j)) * SIZE, radians(a));
    }
  }
  arc_about(0, R1, kDeepPurple);
  arc_about(0, R2, kBlack);
  arc_about(0, R3, kGrey);
  arc_about(0, R4, kLightAmber);

  // the tags; from here T() holds the number of parts and T$() its numeral
  for (int j = 1; j <= 4; ++j) {
    T_A(j) = kDivisions[j - 1].parts;
    T_SA(j) = kDivisions[j - 1].numeral;
  }
  for (int j = 1; j <= 4; ++j) {
    for (int i = 1; i <= static_cast<int>(T_A(j)); ++i) {
      X = X_A(10 * (j - 1) + i);
      Y = Y_A(10 * (j - 1) + i);
      AAA_S = T_SA(j);
      CCC1 = kBlack;
      CCC2 = kDivisions[j - 1].box;
      CCC3 = kDivisions[j - 1].box;
      draw_numeral_tag();
    }
  }

  text_below_margin(kBlack, "図の道具の上に、ケーキを置いて");
  X = XI0 + 20;
  Y = YI1 + 75;
  AAA_S = "5";
  CCC1 = kBlack;
  CCC2 = kOrange;
  CCC3 = kOrange;
  draw_numeral_tag();
  text_cursor(kBlack, XI0 + 45, YI1 + 50, "がかいてある5本の線にそって");
  text_below_margin(kBlack, "ケーキを切ると、5等分できる。");
  wait_any_key();

  text_below_margin(kGrey, "Q", 60);
  text_after(kDeepPurple, "なぜだろう?");
  wait_any_key();

  text_below_margin(kBlack, "360%/5=");
  wait_any_key();

  text_after(kDeepPurple, "72%");
  text_after(kBlack, "だから ", 30);
  wait_any_key();

  text_below_margin(kDeepPurple, "72%おきに半径をひいてある。");
  wait_any_key();

  // the protractor along the 5-part radius at 234°
  U_A(0) = X_A(0);
  V_A(0) = Y_A(0);
  U_A(31) = X_A(13);
  V_A(31) = Y_A(13);
  R_A(1) = 3.5f * SIZE;
  // "90" stands beside the 90° radius, not on it: just inside the scale it would lie on that
  // radius, in its own colour, and on the circle of the 4-part division
  ProtractorLook look = kProtractor;
  look.label_dx = 38;
  look.label_dy = -10;
  draw_protractor_as(look);
}

}  // namespace circles_sectors
