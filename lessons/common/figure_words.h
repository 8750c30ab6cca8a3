// The lessons' words for a figure over the point table: how far and in which direction one
// point lies from another, a point placed towards a direction, a point's dot and label, the
// rays at a vertex, arcs and compass steps, angle marks, right angles, text cells, the half
// protractor and the pen and font of a helper. They sit over the core's routines (core/core.h):
// each sets the shared variables that its routine reads and calls it, and says what it leaves.
//
// Directions are in radians, counter-clockwise on the screen from +x, as the core's are; an
// arc's ends are turn fractions, growing clockwise on the screen (compute_angle_rays).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "core/core.h"

namespace lessons {

using namespace cw;

// Leaves a colour register as it is.
constexpr float kUnchanged = -1;

// ---- the point table -------------------------------------------------------------------------

// The table a point lives in: the figure's points X_A, Y_A or the work points U_A, V_A.
enum class Table { figure, work };

// A place on the screen.
struct Place {
  float x, y;
};
// Where point p stands.
Place place_of(int p, Table table = Table::figure);

// The distance between points a and b; between two places.
float distance(int a, int b, Table table = Table::figure);
float distance(Place a, Place b);

// The direction from point `from` towards point `to` by segment_direction, in radians. Leaves
// PI = 3.14159, HHP = the direction and HH = it in degrees. The same between two places.
float direction(int from, int to, Table table = Table::figure);
float direction(Place from, Place to);

// An angle of `degrees` in radians: degrees * PI / 180, with the PI that the core's direction
// routines set.
float radians(float degrees);

// The turn fraction of an angle of `degrees`, as the ends of arcs take it: 300 gives 5/6.
constexpr float turn_fraction(float degrees) { return degrees / 360; }

// The place r from point `from` towards the direction `radians`: (x + r cos, y - r sin); the
// same from a place.
Place towards(int from, float r, float radians, Table table = Table::figure);
Place towards(Place from, float r, float radians);
// Point n = that place.
void point_towards(int n, int from, float r, float radians, Table table = Table::figure);

// Point n = the crossing of line a-b with line c-d: AX, AY .. DX, DY = the four points,
// line_intersection, then point n = AX2, AY2.
void crossing_point(int n, int a, int b, int c, int d, Table table = Table::figure);

// The angle that the core's angle routines read, from the point table: ZX0, ZY0 = point
// `vertex`, ZX1, ZY1 = point `ray1`, ZX2, ZY2 = point `ray2`.
void angle_from_points(int vertex, int ray1, int ray2);

// Point n = the foot of the perpendicular from point p to line a-b: AX, AY, BX, BY = a and b,
// CX, CY = p, perpendicular_foot, then point n = EX, EY.
void foot_point(int n, int a, int b, int p);

// A triangle given by its three sides, standing on its base from the base's first end: the
// angle at that end by the law of cosines, (base² + adjacent² - opposite²) / (2 base adjacent)
// its cosine, and the apex `adjacent` away from that end, dx along the base and dy across it.
struct Apex {
  float cos, sin;
  float dx, dy;
};
// `adjacent` runs from the base's first end to the apex, `opposite` from its other end.
Apex apex_from_sides(float base, float adjacent, float opposite);

// ---- points and their letters ----------------------------------------------------------------

// A filled dot of the given radius in one colour.
void dot(float x, float y, float radius, float colour);

// A point's dot: a filled disc of `radius` in `colour` at point p.
void dot_at(int p, float colour, float radius = 6);

// A text at point p moved by (dx, dy), such as the point's letter (text_at).
void label_at(int p, float dx, float dy, float colour, const std::string& text);

// A point's dot of radius 6 and its letter at (dx, dy) from it, both in `colour`.
void lettered_point(int p, float dx, float dy, float colour, const std::string& letter);

// ---- lines and polygons ----------------------------------------------------------------------

// The line from point a to point b of X_A and Y_A in `colour`, `raise` units higher on the
// screen than the points.
void line_between(int a, int b, float colour = kBlack, float raise = 0);

// An arrow from (x0, y0) to (x1, y1) by draw_arrow: ZX0, ZY0, ZX, ZY = the ends, MUKI = 1,
// YA = heads, CCC2 = colour, NAGASA = head_length.
void arrow_between(float x0, float y0, float x1, float y1, float colour, float head_length,
                   float heads = 1);

// The corners of a polygon from the point table, for draw_polygon: G(i, 1), G(i, 2) = X(p),
// Y(p) for the i-th point p given, and KAKU = their number.
void polygon_corners(std::initializer_list<int> points);
// The corners from a run of the point table: G(i, 1), G(i, 2) = X(first + i - 1),
// Y(first + i - 1) for i = 1 .. count, and KAKU = count. The same from any two arrays that
// hold a run of points, such as U_A, V_A or T_A, F_A.
void polygon_corners_from(int first, int count);
void polygon_corners_from(Arr<float>& xs, Arr<float>& ys, int first, int count);

// How draw_polygon draws the corners set in G and KAKU: SIZE1 = pen, CCC2 = outline,
// CCC1 = letter_colour, NAGASA = letter_distance, AAA_S = letters (a letter: the corners
// lettered from it on, "A" for A, B, C, ...; "1": the texts X_SA(1), X_SA(2), ...; "": none).
struct PolygonLook {
  float pen = 5;
  float outline = kBlack;
  float letter_colour = kBlack;
  float letter_distance = 10;
  const char* letters = "A";
};
// The look's variables as above, then draw_polygon.
void draw_polygon_as(const PolygonLook& look = {});
// polygon_corners(points), then draw_polygon_as(look).
void draw_polygon_through(std::initializer_list<int> points, const PolygonLook& look = {});

// ---- rays and arcs ---------------------------------------------------------------------------

// compute_angle_rays at point `vertex` with the rays to ray1 and ray2 (ITI = side; -1 takes the
// other angle at the vertex): leaves HH1, HH2 the turn fractions of the rays, HH3, HH4 their
// directions, HH5 the bisector, PI, and ITI = side.
void rays(int vertex, int ray1, int ray2, float side = 1);

// An arc of `radius` about point `centre` in `colour`, from turn fraction `start` clockwise on
// the screen to `end`; equal ends (by default) draw the whole circle.
void arc_about(int centre, float radius, float colour, float start = 0, float end = 0);

// One end of a compass arc, a turn fraction: the direction of the first or the second ray
// that rays() measured (HH1, HH2) moved by `by`, then by `turn` whole turns (an end carried
// across the +x direction); or, `fixed`, the fraction `by` itself.
struct ArcEnd {
  enum From { ray1, ray2, fixed };
  From from;
  float by = 0;
  float turn = 0;
};
constexpr ArcEnd before_ray1(float margin, float turn = 0) { return {ArcEnd::ray1, -margin, turn}; }
constexpr ArcEnd past_ray1(float margin, float turn = 0) { return {ArcEnd::ray1, margin, turn}; }
constexpr ArcEnd before_ray2(float margin, float turn = 0) { return {ArcEnd::ray2, -margin, turn}; }
constexpr ArcEnd past_ray2(float margin, float turn = 0) { return {ArcEnd::ray2, margin, turn}; }
constexpr ArcEnd at_fraction(float fraction) { return {ArcEnd::fixed, fraction}; }

// Where a compass arc runs: from `start` clockwise on the screen to `end`.
struct ArcSpan {
  ArcEnd start, end;
};
// A little past both rays: from `margin` before the second ray to `margin` past the first.
constexpr ArcSpan past_both(float margin) { return {before_ray2(margin), past_ray1(margin)}; }
// About one expected crossing, on the first or the second ray: `margin` to either side.
constexpr ArcSpan around_ray1(float margin) { return {before_ray1(margin), past_ray1(margin)}; }
constexpr ArcSpan around_ray2(float margin) { return {before_ray2(margin), past_ray2(margin)}; }

// The rays that aim a compass arc: rays(centre, first, second, side). No first ray: HH1 and
// HH2 stay as they are.
struct ArcRays {
  int first = -1, second = -1;
  float side = 1;
};

// A compass step: the compass point on `centre` (its dot), the rays that aim it, and the arc
// drawn over `span` (by default a little past both rays, 0.03 of a turn).
struct CompassStep {
  int centre;
  float radius;
  float colour;  // the arc's colour
  ArcRays rays = {};
  ArcSpan span = past_both(0.03f);
  bool into_turn = false;  // a start below 0 raised by a turn, an end above 1 lowered by one
  float dot = 6;           // the radius of the centre's dot; 0: no dot
  float dot_colour = -1;   // below 0: the arc's colour
};
// The dot, then the rays, then the arc. Leaves what rays() leaves.
void compass_step(const CompassStep& step);
// Compass steps, each followed by a key (wait_any_key).
void compass_steps(std::initializer_list<CompassStep> steps);

// The point that the fold at the angle KAKUDO carries along the half-ellipse of `height` over
// the chord from (x0, y0) to (x1, y1) (fold_arc_point; 180 the first end, 360 the second), into
// (x, y). Leaves what fold_arc_point leaves.
void fold_point(float x0, float y0, float x1, float y1, float height, float& x, float& y);

// ---- marks -----------------------------------------------------------------------------------

// How draw_angle_mark marks an angle.
struct AngleMark {
  float arcs = 1;                   // HONSU: that many arcs in `fill`; 0: a filled sector
  float size = 50;                  // NAGASA: the sector's radius, the first arc 8 inside it
  float border = kUnchanged;        // CCC2: the sector's border
  float fill = kDeepPurple;         // CCC3
  const char* label = "";           // AAA_S, placed by place_angle_label
  float label_colour = kUnchanged;  // CCC1
  float dx = 0, dy = 0;             // AAAX, AAAY: the label moved
  float side = 1;                   // ITI: -1 marks the other angle at the vertex
};
// The mark of the angle at point `vertex` from the ray to ray1 counter-clockwise to the ray to
// ray2: angle_from_points, the mark's registers, draw_angle_mark (which leaves ITI = 0,
// NAGASA = 0, AAA_S empty and AAAX = AAAY = 0).
void angle_mark(int vertex, int ray1, int ray2, const AngleMark& mark);
// The same at (x0, y0) between the rays to (x1, y1) and (x2, y2).
void angle_mark_at(float x0, float y0, float x1, float y1, float x2, float y2,
                   const AngleMark& mark);

// The equal-angle dot: a filled disc of `radius` in `colour` inside the angle at point `vertex`
// from the ray to ray1 counter-clockwise to the ray to ray2, `out` along its bisector HH5
// (rays()). Leaves what rays() leaves and NAGASA = out.
void equal_angle_dot(int vertex, int ray1, int ray2, float out, float colour, float radius = 8);

// A label in the angle at point `vertex` between the rays to ray1 and ray2, `out` along its
// bisector and standing outside that point (place_angle_label with NAGASA = out, ITI = side,
// AAAX = AAAY = 0, CCC1 = colour).
void angle_label(int vertex, int ray1, int ray2, float out, float colour, const std::string& text,
                 float side = 1);

// The right-angle mark at (x0, y0) between the rays to (x1, y1) and (x2, y2):
// draw_right_angle_mark with NAGASA = length, CCC2 = colour, ITI = side.
void right_angle_mark(float x0, float y0, float x1, float y1, float x2, float y2, float length,
                      float colour = kCrimson, float side = -1);
// The same at point `vertex` between the rays to points ray1 and ray2.
void right_angle(int vertex, int ray1, int ray2, float length = 20, float colour = kCrimson,
                 float side = -1);

// The segment marks on the segment from point a to point b (AX, AY, BX, BY = the points).
// One chevron by draw_parallel_mark: CCC2 = colour, NAGASA = length, its start dividing the
// segment in the ratio ra:rb (A, B), HONSU = 1.
void parallel_mark(int a, int b, float colour, float length, float ra, float rb);
// Equal-length ticks by draw_equal_length_ticks: CCC2 = colour, HONSU = count,
// NAGASA = length, ITI = place; AIDA = 8, set for each mark since the routine leaves it grown.
void equal_ticks(int a, int b, float colour, float count, float length, float place);
// The same on the segment from (x0, y0) to (x1, y1).
void equal_ticks_between(float x0, float y0, float x1, float y1, float colour, float count,
                         float length, float place);

// The label of a dotted arc in the colour of its dots.
constexpr float kAsDots = -2;
// A dotted arc with its label, by draw_dotted_arc.
struct DottedArc {
  float colour;                  // CCC2, the dots
  float side = 1;                // HOUKOU: 1 the right of the way from the start to the end
  float every = 8;               // HABA: one dot every so many degrees
  float height = 20;             // TAKASA
  const char* label = "";        // AAA_S
  float label_colour = kAsDots;  // CCC1 (kUnchanged: as it is)
  float part = 0;                // NAKA: the degrees of the half drawn; 0 the whole half
  float dx = 0, dy = 0;          // AAAX, AAAY: the label moved
};
// Over the chord from (x0, y0) to (x1, y1): ZX0, ZY0, ZX1, ZY1 = the ends, the look as above,
// then draw_dotted_arc (which leaves NAKA = 0, AAAX = AAAY = 0 and AAA_S empty).
void dotted_arc(float x0, float y0, float x1, float y1, const DottedArc& arc);
// The same from point a to point b of X_A and Y_A.
void dotted_arc_between(int a, int b, const DottedArc& arc);

// ---- text cells ------------------------------------------------------------------------------

// A text cell by draw_text_cell: its top left (x, y), width and height, border and fill, and
// its text in text_colour (X, Y, HABA, TATE, CCC2, CCC3, CCC1, A_S).
void text_cell(float x, float y, float width, float height, float border, float fill,
               float text_colour, const std::string& text);
// The same cell for a text with no fraction, the text `raise` units above the place that
// draw_text_cell gives it: for glyphs that stand as tall as the room that a thick border leaves
// inside the cell. Afterwards X, Y = the cell's right edge, its top, as after text_cell.
void text_cell_raised(float x, float y, float width, float height, float border, float fill,
                      float text_colour, const std::string& text, float raise);

// ---- the half protractor ---------------------------------------------------------------------

// The colours of a half protractor.
struct ProtractorLook {
  float marks;  // the larger dots, one every 30 degrees (the others are in colour 0)
  float lines;  // the base diameter and the radius to the 90-degree mark
  float label;  // "90"
  // How far "90" stands from its place just inside the scale (AAAX, AAAY of its label)
  float label_dx = 0, label_dy = 0;
};
// The half protractor about (U(0), V(0)) of radius R(1): a scale of 37 dots, one every 5
// degrees over half a turn, from the base ray towards (U(31), V(31)) clockwise on the screen;
// the base diameter and the radius to the 90-degree mark at pen width 3, and "90" just inside
// the scale at its mark. Leaves U(2), V(2) and U(4), V(4) at the ends of the base diameter (the
// first on the base ray), U(3), V(3) at the 90-degree mark, the pen width 5 and CCC1 = the
// label's colour.
void draw_protractor_as(const ProtractorLook& look);

// ---- the drawing state -----------------------------------------------------------------------

// What a DrawingState sets: the pen width and the font size; either left as it is when not
// given.
struct Drawing {
  std::optional<float> pen = std::nullopt;
  std::optional<float> font_size = std::nullopt;
};
// The pen width and the font size given, for the life of the object; at its end each of them
// comes back to what it was before.
class DrawingState {
 public:
  explicit DrawingState(const Drawing& set);
  ~DrawingState();
  DrawingState(const DrawingState&) = delete;
  DrawingState& operator=(const DrawingState&) = delete;

 private:
  std::optional<int> pen_before_;
  std::optional<float> font_size_before_;
};

}  // namespace lessons
