// The boxes and polylines of lesson 4's figures (construction_uses.h).
#include <vector>

#include "core/figure_vars.h"
#include "lessons/ruler_compass/construction_uses.h"

namespace ruler_compass::uses {

// a and b are opposite corners, so the bridge's upper bank needs just 27 and 26, its top left and
// bottom right.
void box_between(int a, int b, float colour) {
  rt_line(X_A(a), Y_A(a), X_A(b), Y_A(b), false, palette(colour), kFilledBox, palette(colour));
}

void polyline(std::initializer_list<int> points, float colour) {
  std::vector<float> xy;
  for (int p : points) {
    xy.push_back(X_A(p));
    xy.push_back(Y_A(p));
  }
  const int c = palette(colour);
  // The size counts coordinates, two per point, so 2, 3 or 4 points give 4, 6 or 8; any other
  // count draws nothing.
  switch (xy.size()) {
    case 4: rt_connect({xy[0], xy[1], xy[2], xy[3]}, c); break;
    case 6: rt_connect({xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]}, c); break;
    case 8: rt_connect({xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7]}, c); break;
    default: break;
  }
}

void point_on_colour(int p, float dx, float dy, float colour, const char* letter) {
  dot_at(p, colour);
  label_at(p, dx, dy, kWhite, letter);
}

}  // namespace ruler_compass::uses
