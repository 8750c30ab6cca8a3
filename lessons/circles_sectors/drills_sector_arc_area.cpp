// Lesson 5 (P172), item ②: 例2 as two random drills, the arc length (例2①) and the area (例2②)
// of a sector whose central angle is a multiple of 30° and whose radius makes the answer a
// whole multiple of π; each drill is followed by its general formula, and the item ends by
// sending the class to the textbook's 問3.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

void draw_random_sector_values() {
  F_A(1) = rt_int(rt_rnd(1) * 10 + 1);
  F_A(1) = 30 * F_A(1);
  DB = 360;
  DS = F_A(1);
  reduce_fraction();
  F_A(3) = DB;
  F_A(2) = DS;
  T_A(1) = rt_int(rt_rnd(1) * 2 + 1);
  T_A(2) = T_A(1) * F_A(3);
  T_A(3) = 2 * T_A(1) * F_A(2);
  T_A(4) = rt_pow(T_A(1), 2) * F_A(3) * F_A(2);
}

void set_example_circle() {
  set_figure_frame(840, 100, 6, 6, 60);
  X_A(0) = 3;
  Y_A(0) = 3;
  to_screen(0, 0);
  R1 = 3 * SIZE;
}

void draw_example_sector() {
  set_example_circle();
  point_towards(1, 0, R1, radians(60));
  point_towards(2, 0, R1, radians(60 + F_A(1)));

  arc_about(0, R1, kBlack);
  angle_mark(
      0, 1, 2,
      {.arcs = 0, .size = R1, .border = kBlack, .fill = kOrange, .label_colour = kDeepPurple});
}

namespace {

// One example's values (draw_random_sector_values), then their texts.
void draw_sector_example() {
  draw_random_sector_values();
  format_tables_map_key();
}

// The sector of the example, the same size for every radius: from 60° to 60° + a, its angle
// on the bisector and the radius under a dotted arch along the first ray.
void draw_sector_figure() {
  draw_example_sector();
  sector_label(50, kDeepPurple, F_SA(1) + "%");
  draw_example_radius();
}

// A drill of examples until 1 is typed: each erases the whole window, draws its values and its
// figure, then `steps` writes the question and the worked answer.
template <class Steps>
void sector_drill(Steps steps) {
  while (AINP != 1) {
    erase_box(0, 0, 3520, 2400);
    draw_sector_example();
    draw_sector_figure();
    steps();
  }
}

}  // namespace

void show_example2() {
  start_screen({.xi0 = 200, .xi1 = 40, .yi1 = 30});
  AINP = 3;
  drill_sector_arc_length();
  AINP = 3;
  drill_sector_area();
  text_below(kGrey, "教科書P172 問3 をやろう。", 70);
}

void drill_sector_arc_length() {
  sector_drill([] {
    text_cursor(kBlack, XI1, 30, "例2① ");
    text_after(kDeepPurple, "半径" + T_SA(2) + "cm,中心角" + F_SA(1) + "%");
    text_cursor(kBlack, XI1 + 90, YI1 + 50, "のおうぎ形の弧の長さを求めなさい。");
    wait_any_key();
    text_below(kGrey, "弧の長さは、円の周の長さの", 80);
    text_after(kDeepPurple, "ﾀ" + F_SA(1) + "/360ﾀ倍");
    text_after(kBlack, " だから");
    wait_any_key();
    text_below_margin(kBlack, " 2π*" + T_SA(2) + "*ﾀ" + F_SA(1) + "/360ﾀ", 70);
    wait_any_key();
    text_below_margin(kBlack, "=2π*" + T_SA(2) + "*ﾀ" + F_SA(2) + "/" + F_SA(3) + "ﾀ", 70);
    wait_any_key();
    text_below_margin(kCrimson, "=" + T_SA(3) + "π （cm) ", 60);
    ask_next_step();
  });
  wait_any_key();
  text_below(kDeepPurple, "半径r,中心角a%", 70);
  text_after(kBlack, "のおうぎ形で、");
  text_after(kDeepPurple, "弧の長さl");
  text_after(kBlack, "は");
  text_below_margin(kCrimson, "l=", 70);
  wait_any_key();
  text_after(kCrimson, "2πr*ﾀa/360ﾀ");
  wait_any_key();
}

void drill_sector_area() {
  sector_drill([] {
    text_cursor(kBlack, XI1, 30, "例2② ");
    text_after(kDeepPurple, "半径" + T_SA(2) + "cm,中心角" + F_SA(1) + "%");
    text_cursor(kBlack, XI1 + 90, YI1 + 50, "のおうぎ形の面積を求めなさい。");
    wait_any_key();
    text_below(kGrey, "面積は、円の面積の", 80);
    text_after(kDeepPurple, "ﾀ" + F_SA(1) + "/360ﾀ倍");
    text_after(kBlack, " だから");
    wait_any_key();
    text_below_margin(kBlack, " π*" + T_SA(2) + "^2*ﾀ" + F_SA(1) + "/360ﾀ", 70);
    wait_any_key();
    text_below_margin(kBlack,
                      "=π*" + T_SA(2) + "*" + T_SA(2) + "*ﾀ" + F_SA(2) + "/" + F_SA(3) + "ﾀ", 70);
    wait_any_key();
    text_below_margin(kCrimson, "=" + T_SA(4) + "π （cm^2) ", 60);
    ask_next_step();
  });
  wait_any_key();
  text_below(kDeepPurple, "半径r,中心角a%", 70);
  text_after(kBlack, "のおうぎ形で、");
  text_after(kDeepPurple, "面積S");
  text_after(kBlack, "は");
  text_below_margin(kCrimson, "S=", 70);
  wait_any_key();
  text_after(kCrimson, "πr^2*ﾀa/360ﾀ");
  wait_any_key();
}

}  // namespace circles_sectors
