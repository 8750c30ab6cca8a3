// The boxes, point marks and polylines of lesson 4's figures (construction_uses.h).
#include <cmath>
#include <vector>

#include "lessons/ruler_compass/construction_uses.h"

namespace ruler_compass::uses {

namespace {
int colour_of(float c, RtWhere where = RtWhere::current()) { return rt_palette_number(c, where); }
}  // namespace

void box_between(int a, int b, float colour) {
  rt_line(X_A(a), Y_A(a), X_A(b), Y_A(b), false, colour_of(colour), 2, colour_of(colour));
}

void point_dot(int p, float colour) { dot(X_A(p), Y_A(p), 6, colour); }

void point_letter(int p, float colour, const char* letter, Place place) {
  switch (place) {
    case Place::above:
      text_at(colour, X_A(p) - 14, Y_A(p) - 50, letter);
      break;
    case Place::below:
      text_at(colour, X_A(p) - 14, Y_A(p) + 10, letter);
      break;
    case Place::primed:
      text_at(colour, X_A(p) - 45, Y_A(p) - 25, letter);
      break;
  }
}

void point_mark(int p, float colour, const char* letter, Place place) {
  point_dot(p, colour);
  point_letter(p, colour, letter, place);
}

void polyline(std::initializer_list<int> points, float colour) {
  std::vector<float> xy;
  for (int p : points) {
    xy.push_back(X_A(p));
    xy.push_back(Y_A(p));
  }
  const int c = colour_of(colour);
  switch (xy.size()) {
    case 4:
      rt_connect({xy[0], xy[1], xy[2], xy[3]}, c);
      break;
    case 6:
      rt_connect({xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]}, c);
      break;
    case 8:
      rt_connect({xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7]}, c);
      break;
    default:
      break;
  }
}

}  // namespace ruler_compass::uses
