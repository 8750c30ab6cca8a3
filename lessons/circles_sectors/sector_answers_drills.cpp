// Lesson 5 (P173), items ⑤, ⑥, ⑦ and ⑨: 例題1 to 例題4 as random drills that work back from a
// sector's radius and arc length (or area) to its central angle, a multiple of 30°. The radius
// is the denominator of a/360 in lowest terms times 1 or 2, so every length and area is a
// whole multiple of π. Each example ends by asking for a number: 1 leaves, anything else draws
// a new example.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/text_layout.h"
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

// One example's values: F(1) = the angle a, F(2)/F(3) = a/360 reduced, T(1) = the factor k,
// T(2) = the radius k·F(3), T(3) = the arc length ÷ π, T(4) = the area ÷ π; then `extra`
// adds the member's own values, and the texts are made.
void draw_example_values(const std::function<void()>& extra) {
  draw_random_sector_values();
  if (extra) extra();
  format_tables_map_key();
}

// The sector from A (60°) counter-clockwise to B (60° + a), the same size for every radius.
// With the arc length given it is labelled with the arc length and "x%"; with the area given,
// with the area only. The radius stands by a dotted arch along OA.
//
// "x%" stands inside the sector, in black on its fill: centred on the bisector so far from O
// that the circle round the label's box (half its diagonal, and the border's width more)
// clears both radii, and never nearer O than 50, about where a wide sector has it. The arc
// length and the area stand at 2 cells and half a cell out on the bisector, each moved by the
// least that sets it clear of the border (and of "x%"): where it does not fit in the sector, as
// in a sector of 30°, it stands just outside the circle over the arc.
void draw_example_figure(bool area_given) {
  draw_example_sector();
  if (!area_given) {
    text_layout::measure_keeping_kakko("x%", measure_rich_text);
    const float width = LLT, height = 44;
    const float reach = std::hypot(width / 2, height / 2) + 4;
    const float half_angle = std::min(F_A(1), 180.0f) / 2 * PI / 180;
    const float distance = std::max(50.0f, reach / std::sin(half_angle));
    const float bisector = radians(60 + F_A(1) / 2);
    const TextBox x_box = {X_A(0) + distance * std::cos(bisector) - width / 2,
                           Y_A(0) - distance * std::sin(bisector) - height / 2, width, height};
    sector_label(2 * SIZE, kDeepPurple, T_SA(3) + "πcm", {x_box});
    text_at(kBlack, x_box.x, x_box.y, "x%");
  } else {
    sector_label(0.5f * SIZE, kDeepPurple, T_SA(4) + "πcm^2");
  }
  draw_example_radius(area_given);
}

// One member of the drill.
struct Member {
  const char* heading;
  bool area_given;
  const char* question;
  std::function<void()> extra;  // the member's own values (none: empty)
  std::function<void()> steps;  // the worked answer, after the question; ends by ask_next_step
};

// The loop: while AINP is not 1, erase everything, draw the values, the figure and the
// question (a key), then the member's steps.
void run_drill(const Member& m) {
  while (AINP != 1) {
    erase_box(0, 0, 3520, 2400);
    draw_example_values(m.extra);
    draw_example_figure(m.area_given);
    text_cursor(kBlack, XI1, 30, m.heading);
    if (m.area_given) {
      text_after(kDeepPurple, "半径" + T_SA(2) + "cm,面積" + T_SA(4) + "πcm^2");
    } else {
      text_after(kDeepPurple, "半径" + T_SA(2) + "cm,弧の長さ" + T_SA(3) + "πcm");
    }
    text_cursor(kBlack, XI1 + 90, YI1 + 50, m.question);
    wait_any_key();
    m.steps();
  }
}

// The answer line of the angle: "x=a" and, 60 to its right, "答　a%".
void angle_answer(float down) {
  text_below_margin(kDeepPurple, "x=" + F_SA(1), down);
  text_after(kCrimson, "答　" + F_SA(1) + "%", 60);
}

}  // namespace

void start_example_screen() {
  start_screen({.xi0 = 120, .xi1 = 40, .yi1 = 30});
  AINP = 3;
}

void drill_angle_from_arc() {
  start_example_screen();
  run_drill({"例題1 ", false, "のおうぎ形の中心角を求めなさい。", [] { T_A(5) = 2 * T_A(2); },
             [] {
               text_below_margin(kBlack, "円の周の長さは、", 80);
               wait_any_key();
               text_after(kBlack, "2π*" + T_SA(2) + "=");
               text_after(kDeepPurple, T_SA(5) + "π(cm)");
               wait_any_key();
               text_below_margin(kGrey, "中心角をx%とすると", 60);
               wait_any_key();
               text_below_margin(kBlack, T_SA(3) + "π:" + T_SA(5) + "π=x:360", 60);
               wait_any_key();
               text_below_margin(kBlack, T_SA(5) + "πx=" + T_SA(3) + "π*360", 60);
               wait_any_key();
               text_below_margin(kBlack, "x=ﾀ" + T_SA(3) + "π*360/" + T_SA(5) + "πﾀ", 80);
               wait_any_key();
               angle_answer(80);
               ask_next_step();
             }});
}

void drill_angle_from_arc_ratio() {
  start_example_screen();
  run_drill({"例題2 ", false, "のおうぎ形の中心角を求めなさい。", {}, [] {
               text_below_margin(kGrey, "中心角をx%とすると", 80);
               wait_any_key();
               text_below_margin(kBlack, "2π*" + T_SA(2) + "*ﾀx/360ﾀ=" + T_SA(3) + "π", 80);
               wait_any_key();
               text_below_margin(kBlack, "ﾀx/360ﾀ=ﾀ" + T_SA(3) + "π/2π*" + T_SA(2) + "ﾀ", 80);
               wait_any_key();
               text_below_margin(kBlack, "x=ﾀ" + F_SA(2) + "/" + F_SA(3) + "ﾀ*360", 80);
               wait_any_key();
               angle_answer(70);
               ask_next_step();
             }});
  wait_any_key();
  text_below_margin(kDeepPurple, "おうぎ形では、", 80);
  text_after(kCrimson, "ﾀ中心角/360ﾀ=ﾀ弧の長さ/円の周の長さﾀ");
}

void drill_angle_area_from_arc() {
  start_example_screen();
  run_drill({"例題3 ", false, "のおうぎ形の中心角と面積を求めなさい。", {}, [] {
               text_below_margin(kGrey, "ﾀ中心角/360ﾀ=ﾀ弧の長さ/円の周の長さﾀ", 80);
               text_after(kBlack, "　だから");
               wait_any_key();
               text_below_margin(kDeepPurple, "中心角は ", 80);
               text_after(kBlack, "360*ﾀ" + T_SA(3) + "π/2*" + T_SA(2) + "πﾀ");
               wait_any_key();
               text_after(kCrimson, "=" + F_SA(1) + "(度)");
               wait_any_key();
               // The two "=" lines of the area start under the formula, after "面積は ".
               text_below_margin(kDeepPurple, "面積は ", 80);
               float x = XI2;
               text_after(kBlack, " π*" + T_SA(2) + "^2*ﾀ" + T_SA(3) + "π/2*" + T_SA(2) + "πﾀ");
               XI2 = x;
               wait_any_key();
               text_cursor(kBlack, x, YI1 + 80,
                           "=π*" + T_SA(2) + "*" + T_SA(2) + "*ﾀ" + F_SA(2) + "/" + F_SA(3) + "ﾀ");
               XI2 = x;
               wait_any_key();
               text_cursor(kCrimson, x, YI1 + 80, "=" + T_SA(4) + "π(cm^2)");
               ask_next_step();
             }});
  wait_any_key();
  text_below(kGrey, "教科書P173 問4,問5 をやろう。", 70);
}

void drill_angle_from_area() {
  start_example_screen();
  run_drill({"例題4 ", true, "のおうぎ形の中心角を求めなさい。",
             [] {
               DS = T_A(1) * F_A(2);
               DB = T_A(2);
               reduce_fraction();
               T_A(5) = DS;
               T_A(6) = DB;
             },
             [] {
               text_below_margin(kGrey, "中心角をx%とすると", 80);
               wait_any_key();
               text_below_margin(kBlack, "π*" + T_SA(2) + "^2*ﾀx/360ﾀ=" + T_SA(4) + "π", 80);
               wait_any_key();
               text_below_margin(kBlack, "ﾀx/360ﾀ=ﾀ" + T_SA(4) + "π/π*" + T_SA(2) + "^2ﾀ", 80);
               wait_any_key();
               text_below_margin(kBlack, "x=ﾀ" + T_SA(5) + "/" + T_SA(6) + "ﾀ*360", 80);
               wait_any_key();
               angle_answer(70);
               ask_next_step();
             }});
  wait_any_key();
  text_below_margin(kDeepPurple, "おうぎ形では、", 80);
  text_after(kCrimson, "ﾀ中心角/360ﾀ=ﾀ弧の長さ/円の周の長さﾀ=ﾀおうぎ形の面積/円の面積ﾀ");
}

}  // namespace circles_sectors
