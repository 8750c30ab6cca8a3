// Lesson 4 (P170): the circumference and area of a circle. Item ①: circumferences with 3.14 for
// random diameters, 3.14 written π, circumferences in π for random radii, 2πr and πr^2, and the
// formula picture. Item ②: 例1 with random radii, then the answer of the textbook's 問1.
// Each drill shows one random example after another until 1 is typed at its prompt.
#include <algorithm>

#include "lessons/circles_sectors/drills.h"

namespace circles_sectors {

CW_NUM(FMAESU);

namespace {

// INT(RND(1)·n + 1): a whole number from 1 to n.
float draw_one_to(float n) { return rt_int(rt_rnd(1) * n + 1); }

// T(1) = one of the diameters 1, 2, 10, 20, 100, 200 (kept in F(1) .. F(6)); T(2) = T(1) × 3.14.
void draw_diameter() {
  static constexpr float kDiameters[6] = {1, 2, 10, 20, 100, 200};
  for (int i = 0; i < 6; ++i) F_A(i + 1) = kDiameters[i];
  const float p = draw_one_to(6);
  T_A(1) = F_A(static_cast<int>(p));
  T_A(2) = T_A(1) * 3.14f;
}

// T(1) = a radius from 1 to 9, or 10 where the draw repeats the last radius taken (FMAESU).
void draw_radius() {
  const float r = draw_one_to(9);
  if (r == FMAESU) {
    T_A(1) = 10;
  } else {
    T_A(1) = r;
    FMAESU = r;
  }
}

// The drill's loop: AINP = 3, then example() while AINP is not 1 (ask_next_step sets it).
template <class Example>
void drill(Example example) {
  AINP = 3;
  while (AINP != 1) example();
}

}  // namespace

void show_pi_intro() {
  erase_box(0, 0, 1320, 1300);

  // 問①: the circumference with 3.14 for a random diameter
  drill([] {
    draw_diameter();
    format_tables_map_key();
    XI0 = 40;
    XI1 = 100;
    YI1 = 30;
    erase_box(0, 0, 560, 320);
    text_cursor(kGrey, XI0, YI1, "問①　");
    text_after(kBlack, "直径" + T_SA(1) + "cmの");
    text_below(kBlack, "円の周の長さを求めなさい。");
    wait_any_key();
    text_below(kBlack, T_SA(1) + "*3.14=", 60);
    text_after(kDeepPurple, T_SA(2) + " (cm)");
    ask_next_step();
  });

  text_run_below_margin(
      80, {{kDeepPurple, "円周率(3.14)を"}, {kCrimson, "π"}, {kDeepPurple, "で表す。"}});
  Y_A(1) = YI1 + 60;
  wait_any_key();

  // 問②: the circumference in π for a random radius, below the 問① lines. Its question runs
  // past 560, the more so with a two-digit radius, so the erase reaches at least to where the
  // previous question ended.
  float question_end = 0;
  drill([&question_end] {
    draw_radius();
    T_A(2) = 2 * T_A(1);
    format_tables_map_key();
    XI0 = 40;
    XI1 = 100;
    YI1 = Y_A(1);
    erase_box(0, Y_A(1), std::max(560.0f, question_end), Y_A(1) + 320);
    text_cursor(kGrey, XI0, YI1, "問②　");
    text_after(kBlack, "半径" + T_SA(1) + "cmの円の周の長さを、");
    question_end = XI2;
    text_below(kBlack, "πを使って求めなさい。");
    wait_any_key();
    text_below(kBlack, "2*" + T_SA(1) + "*π=", 60);
    text_after(kDeepPurple, T_SA(2) + "π (cm)");
    ask_next_step();
  });

  text_below_margin(kCrimson, "πは数のあと、文字の前に書く");
  wait_any_key();
  text_run_below_margin(
      60,
      {{kGrey, "問③ "}, {kBlack, "半径"}, {kDeepPurple, "r"}, {kBlack, "cmの円の周の長さを、"}});
  text_below(kBlack, "πを使って求めなさい。");
  wait_any_key();
  text_below(kBlack, "2*π*r=", 60);
  text_after(kDeepPurple, "2πr (cm)");
  wait_any_key();

  XI0 = 640;
  XI1 = 700;
  YI1 = 30;
  text_cursor(kGrey, XI0, YI1, "問④ ");
  text_after(kBlack, "半径");
  text_after(kDeepPurple, "r");
  text_after(kBlack, "cmの円の面積を、");
  text_below(kBlack, "πを使って求めなさい。");
  wait_any_key();
  text_below(kBlack, "r*r*π=", 60);
  text_after(kDeepPurple, "πr^2 (cm^2)");
  wait_any_key();

  show_circle_formulas();
}

void show_circle_formulas() {
  ext_set_draw_width(0, 5);
  set_figure_frame(XI0 - 40, YI1 + 60, 4, 7, 60);
  X_A(0) = 2;
  Y_A(0) = 2;
  to_screen(0, 0);
  R1 = 2 * SIZE;
  X_A(1) = X_A(0) + R1;
  Y_A(1) = Y_A(0);
  point_towards(2, 0, R1, radians(135));
  XI1 = XI1 + 120;

  text_below_margin(kCrimson, "円の周の長さと面積", 100);
  rt_circle(X_A(0), Y_A(0), R1, kDeepPurple, 0, 0, kFilled, kOrange);
  lettered_point(0, -30, -25, kBlack, "O");
  wait_any_key();

  text_below(kBlack, "半径");
  text_after(kDeepPurple, "r");
  text_after(kBlack, "の円");
  dotted_arc_between(0, 1, {.colour = kBlack, .side = 1, .every = 3, .height = 0, .label = "r"});
  wait_any_key();

  text_after(kBlack, "の周の長さを");
  text_after(kDeepPurple, "l");
  label_at(2, -34, -39, kDeepPurple, "l");  // off the circle
  wait_any_key();

  text_below(kBlack, "面積を");
  text_after(kDeepPurple, "S");
  text_after(kBlack, "とすると、");
  label_at(0, 0, -75, kDeepPurple, "S");  // as the text names it: crimson would not read on orange
  wait_any_key();

  text_cursor(kBlack, GX2, YI1 + 50, "周の長さ ");
  text_after(kCrimson, "l=2πr");
  text_cursor(kBlack, GX2, YI1 + 50, "面　積  ");
  text_after(kCrimson, "S=πr^2");
}

void show_circle_example() {
  erase_box(0, 0, 1320, 1300);
  drill_circle_example();
}

void drill_circle_example() {
  drill([] {
    draw_radius();
    T_A(2) = 2 * T_A(1);
    T_A(3) = rt_pow(T_A(1), 2);
    format_tables_map_key();
    XI0 = 40;
    XI1 = 100;
    YI1 = 30;
    erase_box(0, 0, 640, 320);
    text_cursor(kGrey, XI0, YI1, "例1　");
    text_after(kBlack, "半径" + T_SA(1) + "cmのとき、");
    text_below(kBlack, "円の周の長さと面積を求めなさい。");
    wait_any_key();
    text_run_below_margin(60, {{kDeepPurple, "周の長さ…"}, {kBlack, "2π*" + T_SA(1) + "="}});
    wait_any_key();
    text_after(kCrimson, T_SA(2) + "π (cm)");
    wait_any_key();
    text_run_below_margin(60, {{kDeepPurple, "面積…"}, {kBlack, "π*" + T_SA(1) + "^2="}});
    wait_any_key();
    text_after(kCrimson, T_SA(3) + "π (cm^2)");
    ask_next_step();
  });

  // the textbook's 問1: a circle of diameter 20 cm
  text_below_margin(kGrey, "教科書P170 問1 をしなさい。", 90);
  wait_any_key();
  text_run_below_margin(60,
                        {{kBlack, "半径は、20/2="}, {kDeepPurple, "10(cm)"}, {kBlack, "だから"}});
  text_below_margin(kDeepPurple, "周の長さ…", 60);
  wait_any_key();
  text_after(kBlack, "2π*10=");
  text_after(kCrimson, "20π (cm)");
  wait_any_key();
  text_run_below_margin(60,
                        {{kDeepPurple, "面積…"}, {kBlack, "π*10^2="}, {kCrimson, "100π (cm^2)"}});
}

}  // namespace circles_sectors
