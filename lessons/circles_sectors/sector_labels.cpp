// The labels of the sector figure of the lesson-5 drills (draw_example_sector): the radius
// beside its dotted arch, and the angle, the arc length or the area on the sector's bisector,
// each where no line of the figure runs through it, whatever the sector's angle.
#include <cmath>
#include <optional>

#include "core/text_layout.h"
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

// The room a label keeps from the border's stroke, beyond the stroke's half width.
constexpr float kLabelGap = 2;

// The distance of (x, y) from the segment from O to (x1, y1).
float off_radius(float x, float y, float x1, float y1) {
  const float ox = X_A(0), oy = Y_A(0), dx = x1 - ox, dy = y1 - oy;
  float t = ((x - ox) * dx + (y - oy) * dy) / (dx * dx + dy * dy);
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::hypot(x - ox - t * dx, y - oy - t * dy);
}

// Whether (x, y) lies in the sector from A (point 1) counter-clockwise over F(1) degrees.
bool in_sweep(float x, float y) {
  const float turn = std::atan2(Y_A(0) - y, x - X_A(0)) * 180 / PI - 60;
  return std::fmod(turn + 720, 360.0f) <= F_A(1);
}

// Whether `at` holds at points every 2 units round the edge of the box (the corners asked
// first, as the rows below reach them: most boxes that fail, fail there).
template <class At>
bool all_round(const TextBox& b, At at) {
  const int across = static_cast<int>(b.w / 2) + 1, down = static_cast<int>(b.h / 2) + 1;
  const float right = b.x + b.w * static_cast<float>(across) / static_cast<float>(across);
  if (!at(b.x, b.y) || !at(b.x + b.w, b.y) || !at(b.x, b.y + b.h) || !at(right, b.y + b.h))
    return false;
  for (int i = 0; i <= across; ++i) {
    const float x = b.x + b.w * static_cast<float>(i) / static_cast<float>(across);
    if (!at(x, b.y) || !at(x, b.y + b.h)) return false;
  }
  for (int i = 0; i <= down; ++i) {
    const float y = b.y + b.h * static_cast<float>(i) / static_cast<float>(down);
    if (!at(b.x, y) || !at(b.x + b.w, y)) return false;
  }
  return true;
}

// Whether the box lies inside the sector with `room` to spare from its border: its edge inside
// the sweep and the circle and away from both radii, and no point of the radii within it.
bool inside_sector(const TextBox& b, float room) {
  const float ox = X_A(0), oy = Y_A(0);
  const bool edge = all_round(b, [&](float x, float y) {
    return std::hypot(x - ox, y - oy) <= R1 - room && in_sweep(x, y) &&
           off_radius(x, y, X_A(1), Y_A(1)) >= room && off_radius(x, y, X_A(2), Y_A(2)) >= room;
  });
  if (!edge) return false;
  for (int i = 0; i <= 90; ++i) {
    const float t = static_cast<float>(i) / 90;
    for (int p = 1; p <= 2; ++p) {
      const float x = ox + t * (X_A(p) - ox), y = oy + t * (Y_A(p) - oy);
      if (x > b.x - room && x < b.x + b.w + room && y > b.y - room && y < b.y + b.h + room)
        return false;
    }
  }
  return true;
}

bool outside_circle(const TextBox& b, float room) {
  return all_round(
      b, [&](float x, float y) { return std::hypot(x - X_A(0), y - Y_A(0)) >= R1 + room; });
}

bool apart(const TextBox& a, const TextBox& b) {
  return a.x + a.w + kLabelGap <= b.x || b.x + b.w + kLabelGap <= a.x ||
         a.y + a.h + kLabelGap <= b.y || b.y + b.h + kLabelGap <= a.y;
}

}  // namespace

void draw_example_radius(bool area_given) {
  const std::string radius = T_SA(2) + "cm";
  // beside the area: amber dots 40 high and the label in orange, which reads on white, 22
  // lower and 2 to the left, between the dots and the circle and above OB also where OB lies
  // at 0°; else (8, 8) out from the dots
  dotted_arc_between(0, 1,
                     {.colour = static_cast<float>(area_given ? kLightAmber : kDeepPurple),
                      .side = 1,
                      .every = 5,
                      .height = area_given ? 40.0f : 20.0f,
                      .label = radius.c_str(),
                      .label_colour = area_given ? static_cast<float>(kOrange) : kAsDots,
                      .dx = area_given ? -2.0f : 8.0f,
                      .dy = area_given ? 22.0f : 8.0f});
}

void sector_label(float out, float colour, const std::string& text,
                  const std::vector<TextBox>& keep_clear) {
  // the box that place_angle_label gives the text `out` along the bisector, unmoved
  text_layout::measure_keeping_kakko(text, measure_rich_text);
  const float half_height = rt_kinstr(text, "ﾀ") > 0 ? 40 : 22;
  const float bisector = radians(60 + F_A(1) / 2), c = std::cos(bisector), s = std::sin(bisector);
  const TextBox wanted = {X_A(0) + out * c + LLT * (c / 2 - 0.5f),
                          Y_A(0) - out * s - 2 * half_height * (s / 2 + 0.5f), LLT,
                          2 * half_height};

  const float room = 2.5f + kLabelGap;  // the border is drawn at pen width 5
  auto clear_of_others = [&](const TextBox& b) {
    for (const TextBox& k : keep_clear)
      if (!apart(b, k)) return false;
    return true;
  };
  auto on_screen_right_of_frame = [&](const TextBox& b) {
    return b.x >= GX1 && b.y >= 0 && b.x + b.w <= 1440;
  };
  // the least move, in steps of 2, that sets the box clear
  auto nearest = [&](auto fits) -> std::optional<TextBox> {
    std::optional<TextBox> best;
    float best_move = 0;
    const int reach = static_cast<int>(2 * R1);
    for (int dy = -reach; dy <= reach; dy += 2) {
      for (int dx = -reach; dx <= reach; dx += 2) {
        const float move = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
        if (best && move >= best_move) continue;
        const TextBox b = {wanted.x + static_cast<float>(dx), wanted.y + static_cast<float>(dy),
                           wanted.w, wanted.h};
        if (clear_of_others(b) && fits(b)) {
          best = b;
          best_move = move;
        }
      }
    }
    return best;
  };
  std::optional<TextBox> at = nearest([&](const TextBox& b) { return inside_sector(b, room); });
  if (!at) {
    at = nearest(
        [&](const TextBox& b) { return on_screen_right_of_frame(b) && outside_circle(b, room); });
  }
  const TextBox stands = at.value_or(wanted);
  angle_from_points(0, 1, 2);
  ITI = 1;
  NAGASA = out;
  AAA_S = text;
  AAAX = stands.x - wanted.x;
  AAAY = stands.y - wanted.y;
  CCC1 = colour;
  place_angle_label();
}

}  // namespace circles_sectors
