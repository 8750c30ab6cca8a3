// Lesson 5 (P172-173), items ③ and ⑧: the worked answers of the textbook's 問3 (two sectors'
// arc lengths and areas), 問4 (an area from the arc length) and 問5 (the central angle and the
// area from the arc length), revealed one step per key. Every number is a literal of the page.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

// A run after the last one that moves only the line: XI2 stays where it was, so the next
// "=" lines start under the formula.
void text_after_keeping_x(float colour, const std::string& text) {
  const float x = XI2;
  text_after(colour, text);
  XI2 = x;
}

// A new line at XI2, 80 lower, that again moves only the line.
void text_below_at_x(float colour, const std::string& text) {
  const float x = XI2;
  text_cursor(colour, x, YI1 + 80, text);
  XI2 = x;
}

// One column of 問3: its heading, then the arc length and the area, each a beat.
void q3_column(const char* heading, const char* radius, const char* angle, const char* reduced,
               const char* arc, const char* area, bool last) {
  const std::string r = radius;
  text_cursor(kDeepPurple, XI1, 30, heading);
  wait_any_key();
  text_below(kGrey, "弧の長さは、", 50);
  text_below(kBlack, " 2π*" + r + "*ﾀ" + angle + "/360ﾀ", 70);
  text_below(kBlack, "=2π*" + r + "*ﾀ" + reduced + "ﾀ", 70);
  text_below(kCrimson, std::string("=") + arc + "π （cm) ", 60);
  wait_any_key();
  text_below(kGrey, "面積は、", 60);
  text_below(kBlack, " π*" + r + "^2*ﾀ" + angle + "/360ﾀ", 70);
  text_below(kBlack, "=π*" + r + "*" + r + "*ﾀ" + reduced + "ﾀ", 70);
  text_below(kCrimson, std::string("=") + area + "π （cm^2) ", 60);
  if (!last) wait_any_key();
}

// The column of 問4 or 問5: XI0 = XI1 = x, YI1 = 30, pen width 5, the heading.
void q45_column(float x, const char* heading) {
  XI0 = x;
  XI1 = XI0;
  YI1 = 30;
  ext_set_draw_width(0, 5);
  text_cursor(kDeepPurple, XI1, 30, heading);
}

// The ratio that both answers start from.
void ratio_line() {
  text_run_below_margin(80,
                        {{kGrey, "ﾀ中心角/360ﾀ=ﾀ弧の長さ/円の周の長さﾀ"}, {kBlack, "　だから"}});
}

}  // namespace

void show_answer_q3() {
  clear_screen();
  XI1 = 80;
  YI1 = 30;
  q3_column("問3(1)解答", "6", "60", "1/6", "2", "6", false);
  XI1 = 600;
  YI1 = 30;
  q3_column("問3(2)解答", "4", "225", "5/8", "5", "10", true);
}

void show_answer_q4_q5() {
  clear_screen();
  q45_column(40, "問4 解答");
  wait_any_key();
  ratio_line();
  wait_any_key();
  text_below_margin(kDeepPurple, "面積は ", 80);
  text_after_keeping_x(kBlack, " π*6^2*ﾀ8π/2π*6ﾀ");
  text_below_at_x(kBlack, "=π*6*6*ﾀ2/3ﾀ");
  text_below_at_x(kCrimson, "=24π(cm^2)");
  q45_column(640, "問5 解答");
  wait_any_key();
  ratio_line();
  wait_any_key();
  text_run_below_margin(
      80, {{kDeepPurple, "中心角は "}, {kBlack, "360*ﾀ5π/2π*9ﾀ"}, {kCrimson, "=100(度)"}});
  wait_any_key();
  text_below_margin(kDeepPurple, "面積は ", 80);
  text_after_keeping_x(kBlack, " π*9^2*ﾀ5π/2π*9ﾀ");
  text_below_at_x(kBlack, "=π*9*9*ﾀ5/2*9ﾀ");
  text_below_at_x(kCrimson, "=ﾀ45/2ﾀπ(cm^2)");
}

}  // namespace circles_sectors
