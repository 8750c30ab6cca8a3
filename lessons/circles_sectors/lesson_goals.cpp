// The entries of the five lessons: each shows its goal screen over the screen that the main
// menu has just cleared, then runs its lesson menu until its last item.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

void lesson_arcs_chords() {
  show_goal_banner({"円の弧と弦、中心角の意味を知ろう。"}, /*clear=*/false);
  run_lesson_menu(menu_arcs_chords);
}

void lesson_circle_line() {
  // the leading half-width blank moves the sentence 27 units in
  show_goal_banner({" 円の接線を作図しよう。"}, /*clear=*/false);
  run_lesson_menu(menu_circle_line);
}

void lesson_sectors() {
  show_goal_banner({"おうぎ形の中心角と弧の長さや面積の関係を調べよう。"}, /*clear=*/false);
  run_lesson_menu(menu_sectors);
}

void lesson_circumference_area() {
  // this goal line stands 32 units further in than the heading
  XI1 = 44;
  YI1 = 240;
  text_cursor(kDeepPurple, XI1, YI1, "<めあて>");
  text_cursor(kBlack, XI1 + 32, YI1 + 65, "円の周の長さや面積を求めよう。");
  run_lesson_menu(menu_circumference_area);
}

void lesson_sector_arc_area() {
  show_goal_banner({"1 おうぎ形の中心角と弧の長さや面積の関係を調べよう。",
                    "2 おうぎ形の弧の長さや面積を求めよう。"},
                   /*clear=*/false);
  run_lesson_menu(menu_sector_arc_area);
}

}  // namespace circles_sectors
