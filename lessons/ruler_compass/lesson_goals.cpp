// The entries of the five lessons: each shows its goal screen over the screen that the main
// menu has just cleared, then runs its lesson menu until its last item.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

void lesson_perpendicular_bisector() {
  show_goal_banner({"垂直二等分線を作図しよう。"});
  run_lesson_menu(menu_perpendicular_bisector);
}

void lesson_angle_bisector() {
  show_angle_bisector_intro();
  run_lesson_menu(menu_angle_bisector);
}

void lesson_perpendiculars() {
  // the leading half-width blank moves the sentence 27 units in
  show_goal_banner({" 垂線の作図を考えよう。"});
  run_lesson_menu(menu_perpendiculars);
}

void lesson_construction_uses() {
  show_goal_banner({"基本の作図を利用して、いろいろな図形を作図しよう。"}, /*clear=*/false);
  run_lesson_menu(menu_construction_uses);
}

void lesson_angle_constructions() {
  show_goal_banner({"いろいろな大きさの角を作図できるようになろう。"});
  run_lesson_menu(menu_angle_constructions);
}

}  // namespace ruler_compass
