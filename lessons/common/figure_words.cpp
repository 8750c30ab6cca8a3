/*
 * Turns point numbers and plain arguments into the shared variables that the core's drawing and
 * geometry routines read, calls the routine, and copies computed results back to the point table
 * or the caller. Many helpers come in two layers: one looks the points up by number and hands
 * their coordinates to one that takes coordinates. Because the variables are global and several
 * helpers write the same ones (ZX0, NAGASA, ITI, CCC1, CCC2), a value left in them lasts only
 * until the next helper that sets it. Order therefore matters: inputs go in before the call, and
 * results such as HHP or HH1 are read before another call replaces them.
 */
#include "lessons/common/figure_words.h"

#include <cmath>

#include "core/figure_vars.h"
#include "core/text_layout.h"
#include "lessons/common/patterns.h"

namespace lessons {

namespace {

// Hands out the array itself, not a copy, so point_towards and crossing_point can write through
// the same lookup that they read with.
Arr<float>& xs(Table table) { return table == Table::figure ? X_A : U_A; }
Arr<float>& ys(Table table) { return table == Table::figure ? Y_A : V_A; }

// The segment that the direction, dotted-arc and fold routines read.
void set_chord(float x0, float y0, float x1, float y1) {
  ZX0 = x0;
  ZY0 = y0;
  ZX1 = x1;
  ZY1 = y1;
}

// The angle that the core's angle routines read: its vertex (x0, y0) and a point of each ray.
void set_angle(float x0, float y0, float x1, float y1, float x2, float y2) {
  // The vertex and the first ray share ZX0 to ZY1 with set_chord, so setting an angle replaces a
  // chord set earlier.
  set_chord(x0, y0, x1, y1);
  ZX2 = x2;
  ZY2 = y2;
}

}  // namespace

// ---- the point table -------------------------------------------------------------------------

Place place_of(int p, Table table) { return {xs(table)(p), ys(table)(p)}; }

float distance(int a, int b, Table table) {
  return distance(place_of(a, table), place_of(b, table));
}

float distance(Place a, Place b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

float direction(int from, int to, Table table) {
  return direction(place_of(from, table), place_of(to, table));
}

// HHP is read straight after segment_direction, since the next direction measured overwrites it.
float direction(Place from, Place to) {
  set_chord(from.x, from.y, to.x, to.y);
  segment_direction();
  return HHP;
}

// With PI at 3.14159, 30 degrees gives about 0.5236.
float radians(float degrees) { return degrees * PI / 180; }

Place towards(int from, float r, float radians, Table table) {
  return towards(place_of(from, table), r, radians);
}

// Screen y grows downwards, so the sine is subtracted to make angles grow counter-clockwise. From
// (200, 300) with r = 100 at 90 degrees the place is about (200, 200).
Place towards(Place from, float r, float radians) {
  return {from.x + r * std::cos(radians), from.y - r * std::sin(radians)};
}

// The place is worked out in full before either coordinate is stored, so n may be the same point
// as `from`.
void point_towards(int n, int from, float r, float radians, Table table) {
  const Place p = towards(from, r, radians, table);
  xs(table)(n) = p.x;
  ys(table)(n) = p.y;
}

void angle_from_points(int vertex, int ray1, int ray2) {
  set_angle(X_A(vertex), Y_A(vertex), X_A(ray1), Y_A(ray1), X_A(ray2), Y_A(ray2));
}

// All four points are copied out before the result is stored, so n may be one of them. Nothing
// here tests for parallel lines: point n takes whatever AX2, AY2 hold after the call.
void crossing_point(int n, int a, int b, int c, int d, Table table) {
  Arr<float>& x = xs(table);
  Arr<float>& y = ys(table);
  AX = x(a);
  AY = y(a);
  BX = x(b);
  BY = y(b);
  CX = x(c);
  CY = y(c);
  DX = x(d);
  DY = y(d);
  line_intersection();
  x(n) = AX2;
  y(n) = AY2;
}

// Works on the figure table only. As the inputs are copied first, n may also be a, b or p.
void foot_point(int n, int a, int b, int p) {
  AX = X_A(a);
  AY = Y_A(a);
  BX = X_A(b);
  BY = Y_A(b);
  CX = X_A(p);
  CY = Y_A(p);
  perpendicular_foot();
  X_A(n) = EX;
  Y_A(n) = EY;
}

// Base 6 with sides 5 and 5 gives cos = (36 + 25 - 25) / 60 = 0.6, sin = 0.8, and the apex at dx =
// 3, dy = 4. Base and adjacent must not be 0, and the sides must form a triangle, or the root is
// taken of a negative number. The root is never negative, so the caller decides on which side of
// the base dy is laid off.
Apex apex_from_sides(float base, float adjacent, float opposite) {
  Apex a;
  a.cos = (base * base + adjacent * adjacent - opposite * opposite) / (2 * base * adjacent);
  a.sin = std::sqrt(1 - a.cos * a.cos);
  a.dx = adjacent * a.cos;
  a.dy = adjacent * a.sin;
  return a;
}

// ---- points and their letters ----------------------------------------------------------------

void dot(float x, float y, float radius, float colour) {
  // Equal ends 0, 0 give the whole disc, and the colour goes in twice so that outline and filling
  // match.
  rt_circle(x, y, radius, palette(colour), 0, 0, kFilled, palette(colour));
}

void dot_at(int p, float colour, float radius) { dot(X_A(p), Y_A(p), radius, colour); }

void label_at(int p, float dx, float dy, float colour, const std::string& text) {
  text_at(colour, X_A(p) + dx, Y_A(p) + dy, text);
}

void lettered_point(int p, float dx, float dy, float colour, const std::string& letter) {
  dot_at(p, colour);
  label_at(p, dx, dy, colour, letter);
}

// ---- lines and polygons ----------------------------------------------------------------------

void line_between(int a, int b, float colour, float raise) {
  rt_line(X_A(a), Y_A(a) - raise, X_A(b), Y_A(b) - raise, false, palette(colour));
}

void arrow_between(float x0, float y0, float x1, float y1, float colour, float head_length,
                   float heads) {
  // The tip goes into ZX, ZY, not into the ZX1, ZY1 that set_chord fills.
  ZX0 = x0;
  ZY0 = y0;
  ZX = x1;
  ZY = y1;
  MUKI = 1;
  YA = heads;
  CCC2 = colour;
  NAGASA = head_length;
  draw_arrow();
}

void polygon_corners(std::initializer_list<int> points) {
  int i = 0;
  for (int p : points) {
    // Counted up before the store because the rows of G start at 1: points {4, 7, 9} fill rows 1
    // to 3 and KAKU becomes 3. Rows beyond that keep older corners, so KAKU must be set along with
    // them.
    ++i;
    G_A(i, 1) = X_A(p);
    G_A(i, 2) = Y_A(p);
  }
  KAKU = static_cast<float>(i);
}

void polygon_corners_from(int first, int count) { polygon_corners_from(X_A, Y_A, first, count); }

void polygon_corners_from(Arr<float>& xs, Arr<float>& ys, int first, int count) {
  for (int i = 1; i <= count; ++i) {
    // first = 5 and count = 3 read points 5, 6, 7 into rows 1, 2, 3.
    G_A(i, 1) = xs(first + i - 1);
    G_A(i, 2) = ys(first + i - 1);
  }
  KAKU = static_cast<float>(count);
}

void draw_polygon_as(const PolygonLook& look) {
  SIZE1 = look.pen;
  CCC2 = look.outline;
  CCC1 = look.letter_colour;
  NAGASA = look.letter_distance;
  AAA_S = look.letters;
  draw_polygon();
}

void draw_polygon_through(std::initializer_list<int> points, const PolygonLook& look) {
  polygon_corners(points);
  draw_polygon_as(look);
}

// ---- rays and arcs ---------------------------------------------------------------------------

void rays(int vertex, int ray1, int ray2, float side) {
  angle_from_points(vertex, ray1, ray2);
  ITI = side;
  compute_angle_rays();
}

void arc_about(int centre, float radius, float colour, float start, float end) {
  rt_circle(X_A(centre), Y_A(centre), radius, palette(colour), start, end);
}

namespace {

float fraction_of(const ArcEnd& end) {
  // Returns before HH1 or HH2 is looked at, so a fixed end needs no measured rays.
  if (end.from == ArcEnd::fixed) return end.by;
  float f = (end.from == ArcEnd::ray1 ? HH1 : HH2) + end.by;
  // With HH2 = 0.98, past_ray2(0.03f, -1) gives 1.01 and then 0.01, just past the +x direction.
  if (end.turn != 0) f = f + end.turn;
  return f;
}

}  // namespace

void compass_step(const CompassStep& step) {
  if (step.dot > 0)
    dot_at(step.centre, step.dot_colour < 0 ? step.colour : step.dot_colour, step.dot);
  // The rays must be measured before fraction_of reads HH1 and HH2. Without a first ray, the arc
  // is aimed by the values that an earlier measurement left.
  if (step.rays.first >= 0) rays(step.centre, step.rays.first, step.rays.second, step.rays.side);
  float start = fraction_of(step.span.start);
  float end = fraction_of(step.span.end);
  // A ray at 0.01 with a margin of 0.03 starts at -0.02, which becomes 0.98; an end of 1.04
  // becomes 0.04. One turn at most is added or taken off.
  if (step.into_turn) {
    if (start < 0) start = start + 1;
    if (end > 1) end = end - 1;
  }
  arc_about(step.centre, step.radius, step.colour, start, end);
}

void compass_steps(std::initializer_list<CompassStep> steps) {
  for (const CompassStep& step : steps) {
    compass_step(step);
    // The last step waits too, so a caller needs no wait of its own after the list.
    wait_any_key();
  }
}

// KAKUDO must hold the fold's angle before the call. The ends come in by value, so x and y may be
// the caller's own end variables.
void fold_point(float x0, float y0, float x1, float y1, float height, float& x, float& y) {
  set_chord(x0, y0, x1, y1);
  TAKASA = height;
  fold_arc_point();
  x = ZX;
  y = ZY;
}

// ---- marks -----------------------------------------------------------------------------------

void angle_mark(int vertex, int ray1, int ray2, const AngleMark& mark) {
  angle_mark_at(X_A(vertex), Y_A(vertex), X_A(ray1), Y_A(ray1), X_A(ray2), Y_A(ray2), mark);
}

void angle_mark_at(float x0, float y0, float x1, float y1, float x2, float y2,
                   const AngleMark& mark) {
  set_angle(x0, y0, x1, y1, x2, y2);
  ITI = mark.side;
  HONSU = mark.arcs;
  NAGASA = mark.size;
  // Border and label colour can carry over from an earlier drawing, whereas the fill, label and
  // shifts are written for every mark.
  if (mark.border != kUnchanged) CCC2 = mark.border;
  CCC3 = mark.fill;
  if (mark.label_colour != kUnchanged) CCC1 = mark.label_colour;
  AAA_S = mark.label;
  AAAX = mark.dx;
  AAAY = mark.dy;
  draw_angle_mark();
}

void equal_angle_dot(int vertex, int ray1, int ray2, float out, float colour, float radius) {
  rays(vertex, ray1, ray2);
  NAGASA = out;
  // HH5 is the bisector that rays() has just measured. For rays at 0 and 60 degrees and out = 70,
  // the dot lies about 60.6 right of the vertex and 35 above it.
  dot(X_A(vertex) + NAGASA * std::cos(HH5), Y_A(vertex) - NAGASA * std::sin(HH5), radius, colour);
}

void angle_label(int vertex, int ray1, int ray2, float out, float colour, const std::string& text,
                 float side) {
  angle_from_points(vertex, ray1, ray2);
  ITI = side;
  NAGASA = out;
  AAA_S = text;
  // Zeroed on each call so that a shift set for another label cannot move this one.
  AAAX = 0;
  AAAY = 0;
  CCC1 = colour;
  place_angle_label();
}

void right_angle_mark(float x0, float y0, float x1, float y1, float x2, float y2, float length,
                      float colour, float side) {
  set_angle(x0, y0, x1, y1, x2, y2);
  NAGASA = length;
  CCC2 = colour;
  ITI = side;
  draw_right_angle_mark();
}

// The side defaults to -1 here but to 1 in AngleMark, so check it when replacing one kind of mark
// by the other.
void right_angle(int vertex, int ray1, int ray2, float length, float colour, float side) {
  right_angle_mark(X_A(vertex), Y_A(vertex), X_A(ray1), Y_A(ray1), X_A(ray2), Y_A(ray2), length,
                   colour, side);
}

void parallel_mark(int a, int b, float colour, float length, float ra, float rb) {
  AX = X_A(a);
  AY = Y_A(a);
  BX = X_A(b);
  BY = Y_A(b);
  // Equal values, such as 1 and 1, start the chevron at the middle of the segment.
  A = ra;
  B = rb;
  NAGASA = length;
  HONSU = 1;
  CCC2 = colour;
  draw_parallel_mark();
}

void equal_ticks_between(float x0, float y0, float x1, float y1, float colour, float count,
                         float length, float place) {
  AX = x0;
  AY = y0;
  BX = x1;
  BY = y1;
  // ITI carries the ticks' place here, not the side of an angle, so each helper that uses it sets
  // it anew.
  ITI = place;
  AIDA = 8;
  NAGASA = length;
  CCC2 = colour;
  HONSU = count;
  draw_equal_length_ticks();
}

void equal_ticks(int a, int b, float colour, float count, float length, float place) {
  equal_ticks_between(X_A(a), Y_A(a), X_A(b), Y_A(b), colour, count, length, place);
}

void dotted_arc(float x0, float y0, float x1, float y1, const DottedArc& arc) {
  set_chord(x0, y0, x1, y1);
  // kAsDots (-2) copies the dots' colour, kUnchanged (-1) leaves CCC1 alone, and any other value
  // is taken as the colour.
  if (arc.label_colour == kAsDots) CCC1 = arc.colour;
  else if (arc.label_colour != kUnchanged) CCC1 = arc.label_colour;
  CCC2 = arc.colour;
  HOUKOU = arc.side;
  HABA = arc.every;
  TAKASA = arc.height;
  NAKA = arc.part;
  AAA_S = arc.label;
  AAAX = arc.dx;
  AAAY = arc.dy;
  draw_dotted_arc();
}

void dotted_arc_between(int a, int b, const DottedArc& arc) {
  dotted_arc(X_A(a), Y_A(a), X_A(b), Y_A(b), arc);
}

// ---- text cells ------------------------------------------------------------------------------

void text_cell(float x, float y, float width, float height, float border, float fill,
               float text_colour, const std::string& text) {
  X = x;
  Y = y;
  HABA = width;
  TATE = height;
  CCC2 = border;
  CCC3 = fill;
  CCC1 = text_colour;
  A_S = text;
  draw_text_cell();
}

void text_cell_raised(float x, float y, float width, float height, float border, float fill,
                      float text_colour, const std::string& text, float raise) {
  // Set before the box is drawn, since cell_box is handed neither the width nor the colours.
  HABA = width;
  TATE = height;
  CCC2 = border;
  CCC3 = fill;
  // The text is measured first, then the inset is taken from that measurement. The box comes
  // before the text, whose place its fill would otherwise cover.
  text_layout::measure_keeping_kakko(text, measure_rich_text);
  const float inset = text_layout::centring_inset();
  text_layout::cell_box(x, y, y + height);
  // A height of 60 gives (60 - 44) / 2 = 8, so with raise = 3 the text starts 5 below the cell's
  // top.
  text_at(text_colour, x + inset, y + rt_int((height - 44) / 2) - raise, text);
  X = x + width;
  Y = y;
}

// ---- the half protractor ---------------------------------------------------------------------

void draw_protractor_as(const ProtractorLook& look) {
  // Comes first because measuring the direction also sets the PI that the lines below and
  // radians() use. The caller must already have placed work points 0 and 31 and set R_A(1).
  const float h = direction(0, 31, Table::work);  // the base ray
  const float r = R_A(1);
  point_towards(2, 0, r, h, Table::work);           // the base end on the base ray
  point_towards(3, 0, r, h - PI / 2, Table::work);  // the 90-degree mark
  point_towards(4, 0, r, h - PI, Table::work);      // the other base end

  // the scale, clockwise from the base ray: every 30 degrees a larger dot
  for (int i = 1; i <= 37; ++i) {
    // Subtracting turns clockwise: i = 1 lies on the base ray, i = 19 at 90 degrees and i = 37 at
    // 180.
    const float a = h - radians(5 * static_cast<float>(i - 1));
    const float x = U_A(0) + r * std::cos(a), y = V_A(0) - r * std::sin(a);
    // True for i = 1, 7, 13 and so on to 37, which makes seven larger dots, both base ends
    // included.
    if (i % 6 == 1) dot(x, y, 4, look.marks);
    else dot(x, y, 3, kBlack);
  }

  {
    // The inner block ends this object's life before the pen is set to 5 below; otherwise its
    // destructor would put the old width back afterwards.
    DrawingState pen({.pen = 3});
    rt_line(U_A(2), V_A(2), U_A(4), V_A(4), false, palette(look.lines));
    rt_line(U_A(0), V_A(0), U_A(3), V_A(3), false, palette(look.lines));
  }
  ext_set_draw_width(0, 5);  // the protractor leaves the pen at 5, whatever it was before

  // "90" just inside the scale at its mark: the rays from the mark to the two base ends make
  // a right angle whose bisector points at the centre
  set_angle(U_A(3), V_A(3), U_A(2), V_A(2), U_A(4), V_A(4));
  NAGASA = 10;
  ITI = 1;
  AAAX = look.label_dx;
  AAAY = look.label_dy;
  AAA_S = "90";
  CCC1 = look.label;
  place_angle_label();
}

// ---- the drawing state -----------------------------------------------------------------------

DrawingState::DrawingState(const Drawing& set) {
  // The old value is read before the new one is set. A setting not given leaves its saved value
  // empty, which tells the destructor to leave it alone.
  if (set.pen) {
    pen_before_ = ext_get_draw_width(0);
    ext_set_draw_width(0, *set.pen);
  }
  if (set.font_size) {
    font_size_before_ = ext_get_font_size(0);
    ext_set_font_size(0, *set.font_size);
  }
}

// Also undoes a width or size changed by hand within the scope. Nested objects end in reverse
// order, so each one brings back what the enclosing one had set.
DrawingState::~DrawingState() {
  if (pen_before_) ext_set_draw_width(0, static_cast<float>(*pen_before_));
  if (font_size_before_) ext_set_font_size(0, *font_size_before_);
}

}  // namespace lessons
