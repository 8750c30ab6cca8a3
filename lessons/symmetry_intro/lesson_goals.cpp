// The entries of the three lessons: each shows its goal screen (the practice page shows its
// figure instead), then runs its lesson menu until its last item.
#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

void lesson_line_symmetry() {
  show_goal_banner({"対称移動について考えよう。"});
  run_lesson_menu(menu_line_symmetry);
}

void lesson_practice_p159() {
  show_practice_p159_figure();
  run_lesson_menu(menu_practice_p159);
}

void lesson_rhombus() {
  show_goal_banner({"ひし形の性質を調べ、作図しよう。"});
  run_lesson_menu(menu_rhombus);
}

}  // namespace symmetry_intro
