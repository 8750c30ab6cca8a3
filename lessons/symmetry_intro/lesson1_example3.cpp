// Lesson 1, item ② (例３): triangle ABC reflected in the line l on a squared grid, one vertex at
// a time: the segment to the image, the right angle at the axis, the equal halves marked with
// ticks and the image point; then the image triangle PQR. Then P157 問7 the same way with the
// line m. Every step waits for a key.
#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

namespace {

// The letters of the points stand each inside a cell of the grid beside its point, clear of
// the grid's lines (a letter is 22 wide and 34 high in its cell of 40): its top-left corner at
// (8, -3) from the cell's top left, or (8, -2) under a segment to an image. From the point, a
// letter in the cell above to the left is at (-32, -43), above to the right at (8, -43), below
// to the left at (-32, -2) or (-32, -3), below to the right at (8, -3).

// One vertex reflected in an axis: the vertex, its image, the foot on the axis, the two
// segments that the ticks mark, the tick count and the image letter's top-left offset.
struct Block {
  int vertex, image, foot;
  int tick1a, tick1b, tick2a, tick2b;
  float ticks;
  const char* letter;
  float dx, dy;
};

// Q, whose tail reaches 3 lower than the other letters, stands below its point on the side away
// from the segment that ends there; R two cells up, as the cell above it holds the tick on the
// segment from the foot to R.
constexpr Block kInL[3] = {
    {1, 4, 14, 1, 14, 4, 14, 3, "P", -32, -43},
    {2, 5, 15, 2, 15, 5, 15, 2, "Q", 8, -3},
    {3, 6, 16, 3, 16, 16, 6, 1, "R", -32, -83},
};
constexpr Block kInM[3] = {
    {1, 7, 17, 1, 17, 7, 17, 3, "P", -14, -50},
    {2, 8, 18, 2, 18, 8, 18, 2, "Q", -32, -3},
    {3, 9, 19, 3, 19, 9, 19, 1, "R", -35, -25},
};

// The vertex's block: its segment to the image in `line_colour`, the right angle at the foot
// (first ray towards the axis's upper end), the ticks, the image's dot and letter in
// `image_colour`; then a key.
void reflect_vertex(const Block& b, int axis_top, float line_colour, float image_colour) {
  line_between(b.vertex, b.image, line_colour);
  right_angle(b.foot, axis_top, b.image);
  equal_ticks(b.tick1a, b.tick1b, kCrimson, b.ticks, 16, 0);
  equal_ticks(b.tick2a, b.tick2b, kCrimson, b.ticks, 16, 0);
  dot(X_A(b.image), Y_A(b.image), 6, image_colour);
  text_at(image_colour, X_A(b.image) + b.dx, Y_A(b.image) + b.dy, b.letter);
  wait_any_key();
}

// The closed polyline through three points of the table.
void triangle_outline(int a, int b, int c, float colour) {
  rt_connect({X_A(a), Y_A(a), X_A(b), Y_A(b), X_A(c), Y_A(c), X_A(a), Y_A(a)},
             rt_palette_number(colour));
}

}  // namespace

void show_example3_reflection() {
  start_screen(
      {.xi0 = std::nullopt, .xi1 = 36, .yi1 = 30, .title = "例3 ", .title_colour = kDeepPurple});
  text_after(kBlack, "△ABCを、直線lを対称の軸として対称移動した△PQRをかくと");

  // the grid: 26 x 10 cells of 40 at (120, 200)
  set_figure_frame(120, 200, 26, 10, 40, kBlack);
  X_A(1) = 16;
  Y_A(1) = 8;
  X_A(2) = X_A(1) - 3;  // B
  Y_A(2) = Y_A(1) - 6;
  X_A(3) = X_A(1) + 1;  // C
  Y_A(3) = Y_A(1) - 5;
  const float l = X_A(3) + 2;  // the axis l
  const float m = 9;           // the axis m
  X_A(10) = l;
  Y_A(10) = 10;
  X_A(11) = l;
  Y_A(11) = 0;
  X_A(12) = m;
  Y_A(12) = 10;
  X_A(13) = m;
  Y_A(13) = 0;
  for (int i = 1; i <= 3; ++i) {
    X_A(3 + i) = 2 * l - X_A(i);  // the images in l
    Y_A(3 + i) = Y_A(i);
    X_A(6 + i) = 2 * m - X_A(i);  // the images in m
    Y_A(6 + i) = Y_A(i);
    X_A(13 + i) = l;  // the feet on l
    Y_A(13 + i) = Y_A(i);
    X_A(16 + i) = m;  // the feet on m
    Y_A(16 + i) = Y_A(i);
  }
  to_screen(1, 19);

  line_between(10, 11, kGrey);
  label_at(10, 4, -46, kBlack, "l");  // above the grid: the script l is taller than a cell
  draw_polygon_through(
      {1, 2, 3},
      {.pen = 5, .outline = kBlack, .letter_colour = kBlack, .letter_distance = 0, .letters = ""});
  label_at(1, -32, -43, kBlack, "A");
  label_at(2, -32, -2, kBlack, "B");
  label_at(3, 8, -43, kBlack, "C");  // above the segment to R
  wait_any_key();

  for (const Block& b : kInL) reflect_vertex(b, 10, kLightAmber, kDeepPurple);
  triangle_outline(4, 5, 6, kBlack);
  wait_any_key();

  // 問7: the same with the line m
  text_below(kGrey, "教科書P157 問7をやろう。");
  line_between(12, 13, kGrey);
  label_at(12, 4, 0, kBlack, "m");
  wait_any_key();

  for (const Block& b : kInM) reflect_vertex(b, 12, kDeepPurple, kCrimson);
  triangle_outline(7, 8, 9, kBlack);
}

}  // namespace symmetry_intro
