// The canvas: the display list kept drawn with cairo on one image surface, at any scale, and the
// pixels that it changed since they were last taken. canvas.cpp holds its update and the regions
// that it draws again, canvas_footprints.cpp where the pixels lie that an op can touch, and
// flood_fill.cpp the fills.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/display_list.h"

namespace platform {

// Where the logical 1440 x 900 area lands on a surface of w x h pixels: scaled to fit, centred,
// letterboxed in the background colour.
struct View {
  double scale = 1, ox = 0, oy = 0;
  static View fit(int w, int h);
};

// A rectangle of device pixels, x0 and y0 inside, x1 and y1 just past it.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  bool operator==(const PixelRect&) const = default;
};

// What a flood fill paints at one scale: runs of pixels in one colour, row by row.
struct FloodPaint {
  struct Run {
    int y, x0, x1;
    uint32_t colour;  // 0xFFRRGGBB
  };
  std::vector<Run> runs;  // by row, top to bottom
  PixelRect box;          // around every run
};

// One image surface that the display list is drawn on, at the scale that fits its size. It
// keeps one cairo context for every op, the paint of each flood fill worked out once (a fill
// depends only on the ops before it, which the list never drops), and the pixels it has
// changed since they were last taken, for a window to show only those. A fill is worked out
// in the surface's own memory, which the whole list is then drawn over again: no second
// buffer of the screen's size is ever needed.
//
// The ops added to the list are drawn when the changes are next taken, that is when a window
// is about to show them. The ops added are then set beside those that the list has dropped
// since: where an op added draws what a dropped one drew (a lesson step erases a large box and
// draws the figure again, most of it where it stood), the pixels stay as they are. Only where
// the two differ is the list drawn again, each op that reaches in once, and only that is taken
// as changed.
class Canvas {
 public:
  // `target` is an RGB24 image surface; the canvas draws on it (at `view`, or at the scale
  // that fits its size) and does not own it.
  explicit Canvas(cairo_surface_t* target);
  Canvas(cairo_surface_t* target, const View& view);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  const View& view() const { return view_; }
  cairo_surface_t* target() const { return target_; }

  // The background, then every op of the list.
  void draw_list(const DisplayList& list);
  // An op has been appended to `list` (and others perhaps dropped): the surface is to show the
  // list when the changes are next taken (`list` must still stand then).
  void draw_added(const DisplayList& list);
  // `list` has been cleared: the surface is to show it when the changes are next taken. Only
  // what the screen before drew is painted over then, and what the new one draws again where
  // it stood stays as it is.
  void cleared(const DisplayList& list) { draw_added(list); }
  // The whole surface in the background colour (the list has been cleared).
  void paint_background();

  // Draws what was added since the last call, after which the surface shows exactly what a
  // full redraw shows, and gives the pixels changed, as a few rectangles (each change merged
  // with those near it); the whole surface after draw_list or paint_background.
  std::vector<PixelRect> take_changes();
  // How many times a flood fill's paint has been worked out (for the tests).
  int floods_worked_out() const { return floods_worked_out_; }

 private:
  void fill_background();
  void draw_op(const Op& op);
  void paint_flood(const DisplayList& list, size_t index, const PixelRect& clip);
  PixelRect ink_rect(const Op& op) const;
  bool fills_whole(const Op& op, const PixelRect& r) const;
  bool touches(const Op& op, const PixelRect& ink, const PixelRect& r) const;
  struct RowRun {
    int y, x0, x1;
  };
  std::vector<RowRun> footprint(const Op& op, const PixelRect& ink, int rows = 1) const;
  std::vector<PixelRect> cover(const Op& op, const PixelRect& ink) const;
  void draw_keeping_outside(const Op& op, const std::vector<RowRun>& runs,
                            const std::vector<PixelRect>& inside);
  static void add_region(std::vector<PixelRect>& regions, PixelRect r);
  void update(const DisplayList& list);
  void redraw(const DisplayList& list, std::vector<PixelRect> rects,
              const std::vector<bool>& whole);
  // A large filled box, and the pixels where it paints its fill alone.
  struct Cover {
    size_t index;
    PixelRect inside;
  };
  PixelRect inside_of(const Op& op) const;
  std::vector<Cover> large_covers(const std::vector<Op>& ops, size_t from) const;
  static std::vector<PixelRect> uncovered(const PixelRect& r, const std::vector<Cover>& covers,
                                          size_t from);
  void paint_inside(const std::vector<PixelRect>& rects, int colour, const Op* box);
  void draw_over_covers(const Op& op, size_t index, const PixelRect& ink,
                        const std::vector<Cover>& covers);
  const FloodPaint& flood_paint(const DisplayList& list, size_t index);
  // Works out the fills of the list that are not kept yet; true when there were any (the
  // surface has then lost what it showed).
  bool work_out_floods(const DisplayList& list);
  void forget_floods_not_in(const DisplayList& list);
  void changed(PixelRect r);
  PixelRect device_rect(float x0, float y0, float x1, float y1, int margin) const;

  cairo_surface_t* target_;
  int w_, h_;
  View view_;
  PixelRect area_;                         // the device pixels that the logical area touches
  PixelRect inner_;                        // those that it covers whole
  cairo_t* cr_;                            // in logical units, clipped to the logical area
  std::map<uint64_t, FloodPaint> floods_;  // by the fill's serial
  int floods_worked_out_ = 0;
  std::vector<PixelRect> changes_;
  // The list last given, the serial of its last op that the surface shows, and the ops that
  // the surface shows (copies, in the list's order).
  const DisplayList* list_ = nullptr;
  uint64_t shown_serial_ = 0;
  std::vector<Op> shown_;
};

}  // namespace platform
