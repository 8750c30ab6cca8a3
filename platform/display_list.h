// The display list: every drawing operation since the last full clear, in logical units, with
// the state it used. The screen is this list drawn by cairo at the window's scale. What a
// later opaque shape covers whole is dropped, so the list stays small.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class OpKind { Line, Box, FilledBox, Arc, Sector, Polyline, Polygon, Text, Flood };

struct Op {
  OpKind kind = OpKind::Line;
  int colour = 0;        // line, border or text colour (palette number)
  int fill = 0;          // fill colour of filled shapes (palette number)
  float pen = 3;         // pen width
  std::vector<float> p;  // Line/Box: x1 y1 x2 y2; Arc/Sector: x y r start end; Poly: x y ...
  bool full = false;     // Arc/Sector: the whole circle
  // Text
  std::string text;
  std::string font;
  float size = 16, h = 1, v = 1;
  bool bold = false, italic = false;
  // Flood: p = x y; colour values 0xRRGGBB
  int fill_value = 0, border_value = 0;
  // Logical bounding box (conservative) and whether the op is drawn off screen to measure.
  float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
  bool measure = false;
  // Set when the op is kept in a list, unique in the run: what a drawing keeps of it (a flood
  // fill's paint) is found again by it.
  uint64_t serial = 0;

  const char* kind_name() const;
};

// The logical area that the window shows.
constexpr float kLogicalW = 1440, kLogicalH = 900;

class DisplayList {
 public:
  // Appends an op; returns false when it was not kept (it lies wholly off the visible area).
  bool add(Op op);
  void clear();
  const std::vector<Op>& ops() const { return ops_; }
  size_t size() const { return ops_.size(); }
  // Whether the last op kept dropped ops that it covers (or cleared the list).
  bool last_dropped() const { return last_dropped_; }

 private:
  void drop_covered_by(const Op& cover);
  std::vector<Op> ops_;
  size_t barrier_ = 0;  // ops before it are never dropped (a flood fill depends on them)
  bool last_dropped_ = false;
};

// Fills in the op's bounding box.
void compute_bounds(Op& op);

}  // namespace platform

namespace platform {
// Sweep of an arc in turns by the rules of rt_circle: start and end read modulo 1, start > end
// passes through 0; equal ends (both 0 among them) give the whole circle. `whole` says the arc
// is the whole circle.
double arc_sweep(float start, float end, bool& whole);
}  // namespace platform
