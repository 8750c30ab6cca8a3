// The display list: every drawing operation since the last full clear, in logical units, with
// the state it used. The screen is this list drawn by cairo at the window's scale. What a
// later opaque shape covers whole is dropped, so the list stays small.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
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
  // What the op covers is found through an index of the ops kept, and taken out of the list
  // when the list is next read, so that an add costs what the op covers, not the length of the
  // list.
  bool add(Op op);
  void clear();
  const std::vector<Op>& ops() const {
    compact();
    return ops_;
  }
  size_t size() const { return ops_.size() - dropped_; }
  // The op kept last (the list is not empty).
  const Op& last() const { return ops_.back(); }
  // Whether the last op kept dropped ops that it covers (or cleared the list).
  bool last_dropped() const { return last_dropped_; }

 private:
  void drop_covered_by(const Op& cover);
  void index(const Op& op, bool in);
  void compact() const;
  // The ops kept, and among them (marked in `gone_`) those dropped since the list was last
  // read. The last op is never among those.
  mutable std::vector<Op> ops_;
  mutable std::vector<bool> gone_;
  mutable size_t dropped_ = 0;
  size_t barrier_ = 0;  // ops before it are never dropped (a flood fill depends on them)
  bool last_dropped_ = false;
  // The serials of the ops kept: by the cell of the grid that holds the top left corner of
  // their bounds (within the visible area), and the discs also by their centre.
  std::vector<std::vector<uint64_t>> cells_;
  std::unordered_map<uint64_t, std::vector<uint64_t>> discs_;
};

// Takes the ops marked in `out` out of `ops`; the others keep their order.
void take_out(std::vector<Op>& ops, const std::vector<bool>& out);

// Fills in the op's bounding box.
void compute_bounds(Op& op);

}  // namespace platform

namespace platform {
// Sweep of an arc in turns by the rules of rt_circle: start and end read modulo 1, start > end
// passes through 0; equal ends (both 0 among them) give the whole circle. `whole` says the arc
// is the whole circle.
double arc_sweep(float start, float end, bool& whole);
}  // namespace platform
