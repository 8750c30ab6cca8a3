// The letter of one corner of a polygon, placed as the polygon's own letters are and moved off
// a line that runs on through its place.
#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

void corner_letter(int vertex, int next, int after, float distance, float colour,
                   const std::string& text, float dy) {
  angle_from_points(vertex, next, after);
  ITI = -1;
  NAGASA = distance;
  AAA_S = text;
  AAAX = 0;
  AAAY = dy;
  CCC1 = colour;
  place_angle_label();
}

}  // namespace lines_moves
