// Lesson 3, item ②: sectors with equal central angles are congruent. A 30° sector turns about
// the centre one step per key over a start sector and a fixed sector, then the property in
// words and two congruent 60° sectors whose arcs are equal.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

void draw_two_sectors() {
  arc_about(0, R1, kBlack);
  angle_mark(0, 1, 2,
             {.arcs = 0, .size = R1, .border = kDeepPurple, .fill = kGrey});  // the start sector
  angle_mark(
      0, 3, 4,
      {.arcs = 0, .size = R1, .border = kDeepPurple, .fill = kLightAmber});  // the fixed sector
}

namespace {

// One of the two congruent 60° sectors of the closing figures, on a frame at (ggx, ggy),
// with its corners lettered o, a, b.
void congruent_sector(float ggx, float ggy, const char* a, const char* b) {
  set_figure_frame(ggx, ggy, 6, 5, 50);
  X_A(0) = 3;
  Y_A(0) = 4;
  to_screen(0, 0);
  point_towards(1, 0, 4 * SIZE, radians(240));
  point_towards(2, 0, 4 * SIZE, radians(300));
  rt_circle(X_A(0), Y_A(0), 4 * SIZE, kBlack, turn_fraction(60), turn_fraction(120), kFilled,
            kOrange);
  label_at(0, -14, -50, kBlack, "O");
  label_at(1, -30, -25, kBlack, a);
  label_at(2, 8, -25, kBlack, b);
  angle_mark(
      0, 1, 2,
      {.arcs = 2, .size = 60, .border = kCrimson, .fill = kCrimson, .label_colour = kCrimson});
  equal_ticks(0, 1, kCrimson, 2, 20, 0);
  equal_ticks(0, 2, kCrimson, 2, 20, 0);
}

}  // namespace

void show_equal_sectors() {
  start_screen({.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30});
  text_cursor(kDeepPurple, XI1, YI1, "<おうぎ形の中心角と弧・面積>");
  set_example_circle();
  KAKUDO1 = 90;
  KAKUDO2 = 330;
  point_towards(1, 0, R1, radians(KAKUDO1));
  point_towards(2, 0, R1, radians(KAKUDO1 + 30));
  point_towards(3, 0, R1, radians(KAKUDO2));
  point_towards(4, 0, R1, radians(KAKUDO2 + 30));

  draw_two_sectors();
  wait_any_key();

  // the turning sector, 30° further on every key but "1"; past 360 it starts again at 0
  KAKUDO = KAKUDO1;
  step_loop({
      .prompt = "１で次のステップ。他のキーで動かす。",
      .draw =
          [] {
            draw_two_sectors();
            const Place e = towards(0, R1, radians(KAKUDO));
            const Place f = towards(0, R1, radians(KAKUDO + 30));
            U_A(1) = e.x;
            V_A(1) = e.y;
            U_A(2) = f.x;
            V_A(2) = f.y;
            angle_mark_at(X_A(0), Y_A(0), U_A(1), V_A(1), U_A(2), V_A(2),
                          {.arcs = 0, .size = R1, .border = kDeepPurple, .fill = kGrey});
          },
      .erase = [] { clear_figure_area(); },
      .advance =
          [] {
            KAKUDO = KAKUDO + 30;
            if (KAKUDO > 360) KAKUDO = 0;
          },
  });

  // the property, and two congruent sectors with equal arcs
  text_below(kCrimson, "半径", 60);
  text_after(kBlack, "と");
  text_after(kCrimson, "中心角");
  text_after(kBlack, "が等しい2つのおうぎ形は");
  text_below(kDeepPurple, "合同", 60);
  text_after(kBlack, "で、");
  text_after(kCrimson, "弧の長さ");
  text_after(kBlack, "や");
  text_after(kCrimson, "面積");
  text_after(kBlack, "は等しい。");
  congruent_sector(XI1, YI1 + 70, "A", "B");
  congruent_sector(GX2 + 30, YI1 + 70, "C", "D");
  text_cursor(kDeepPurple, XI1, GY2 + 20, "       ");
  draw_arc_sign(XI2, YI1);
  text_after(kDeepPurple, "AB=");
  draw_arc_sign(XI2, YI1);
  text_after(kDeepPurple, "CD");
}

}  // namespace circles_sectors
