// The entries of the six lessons: each shows its goal screen over the screen that the main
// menu has just cleared, then runs its lesson menu until its last item.
#include "lessons/lines_moves/lesson4_figure_moves.h"
#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

void lesson_map_search() {
  show_goal_banner({"地図から、なつみさんのいる場所をさがそう。"}, /*clear=*/false);
  run_lesson_menu(menu_map_search);
}

void lesson_lines_angles() {
  show_goal_banner({"直線と角を記号で表そう。"});
  run_lesson_menu(menu_lines_angles);
}

void lesson_perpendicular_parallel() {
  show_goal_banner({"垂直と平行、三角形を記号で表そう。"});
  run_lesson_menu(menu_perpendicular_parallel);
}

void lesson_figure_moves() {
  show_figure_moves_goal();
  wait_any_key();
  build_figure_sheet();
  run_lesson_menu(menu_figure_moves);
}

void lesson_translation() {
  show_goal_banner({"平行移動について考えよう。"});
  run_lesson_menu(menu_translation);
}

void lesson_rotation() {
  show_goal_banner({"回転移動について考えよう。"});
  run_lesson_menu(menu_rotation);
}

}  // namespace lines_moves
