// P176 page ④, problem 4: two sectors worked out by proportion, the central angle over 360
// against the areas, and the arc against the circumference. Text alone, no figure.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

void show_master_q4_sector_formulas() {
  start_page(PageSet::p176, "4");
  wait_any_key();

  text_run_below_margin(80, {{kDeepPurple, "(1)"},
                             {kGrey, "ﾀ中心角/360ﾀ=ﾀおうぎ形の面積/円の面積ﾀ"},
                             {kBlack, "　だから"}});
  wait_any_key();

  text_below(kDeepPurple, "中心角は", 80);
  const float under = XI2;  // the second line starts where "中心角は" ended
  text_after(kBlack, " 360*ﾀ30π/π*6^2ﾀ");
  text_cursor(kBlack, under, YI1 + 90, "=360*ﾀ30/36ﾀ");
  text_after(kCrimson, "=300(度)");
  wait_any_key();

  text_run_below_margin(
      60, {{kDeepPurple, "(2)"}, {kGrey, "半径をrcm とすると、"}, {kBlack, "2πr*ﾀ240/360ﾀ=12π"}});
  wait_any_key();

  text_below(kBlack, "2πr*ﾀ2/3ﾀ=12π  ﾀ4πr/3ﾀ=12π", 80);
  text_below(kBlack, "r=12π*ﾀ3/4πﾀ", 80);
  text_after(kCrimson, "=9(cm)");
}

}  // namespace chapter_review
