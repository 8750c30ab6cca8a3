// The legibility check of one screen: what a pupil would stumble over in the display list as it
// stands at a key wait, drawn at the design size of 1440 x 900.
//
// Boxes only find the candidates; every decision is taken on real ink. A text and the ops whose
// boxes overlap it are rasterised, each alone, at kScale pixels a unit around the text, and a
// pixel is ink where an op covers at least half of it. A glyph's core is its ink eroded by half
// a unit (kErode pixels): a stroke that only touches a glyph's edge, or reaches less than half a
// unit into it, stays outside the core; one that runs through it covers part of it. A finding
// needs at least kMinPixels pixels of a core. Each pixel of a core counts once, for the topmost
// ink drawn over it that nothing drawn later hides, and for the topmost paint under it.
//
//   text on text       a core meeting the ink of a text of another line or label, over it or
//                      under it (the characters of one line, which the renderers draw one op
//                      each, never count against each other)
//   struck or covered  a core under a line, arc or outline (struck) or a fill (covered: boxes,
//                      sectors, discs, dots, polygons, flood fills; a shape outlined in its own
//                      fill colour is all fill) drawn after the text; or a core standing on a
//                      stroke, a fill or the white background drawn before it, of less than
//                      kMinContrast against the text's colour. A text whose whole ink a box
//                      drawn later covers is erased, as the display list drops what a box
//                      covers whole, and is not looked at
//   drawn over itself  the same text in the same font at the same place (to the nearest unit)
//                      twice or more in the list, two or more of the passes still showing: a
//                      pass that the filled shapes drawn after it hide whole (fill and outline)
//                      is erased, even where the list keeps it. Only the last pass is looked at
//                      for the rest
//   off the screen     a stroke (a line, arc, box, polyline or the outline of a filled shape in
//                      another colour than its fill) whose middle runs more than kOffTolerance
//                      units past the 1440 x 900 area, or a text whose ink does; the ops drawn
//                      far below the area to measure a text are not drawn and not looked at
//   not shown          a label of one letter (with a prime or a digit: A, b, A', P1) that
//                      another text of the screen names (∠AOB, CP=3cm, △ABC, ∠b) while less
//                      than half of its core can be seen (hidden by later ink, or standing on
//                      less than kHiddenContrast); every copy of the label counts
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display_list.h"

namespace legibility {

using platform::Op;
using platform::OpKind;

constexpr int kScale = 4;             // pixels per unit where ink is compared
constexpr int kErode = 2;             // the core: the ink eroded by this many pixels (half a unit)
constexpr int kMinPixels = 3;         // pixels of a core that make a finding
constexpr double kMinContrast = 3.0;  // the palette's rule for a text on what it stands on
constexpr double kHiddenContrast = 1.5;  // below it, a label cannot be told from what is under it
constexpr float kOffTolerance = 1.0f;    // units past the area that a stroke may reach

enum class Kind { TextOnText, StruckOrCovered, OverItself, OffScreen, NotShown };
constexpr Kind kKinds[] = {Kind::TextOnText, Kind::StruckOrCovered, Kind::OverItself,
                           Kind::OffScreen, Kind::NotShown};
const char* kind_name(Kind k);

// A logical rectangle to mark on a picture of the screen.
struct Mark {
  float x0, y0, x1, y1;
};

struct Finding {
  Kind kind;
  // What the check saw, in words that stay the same from run to run while the finding does:
  // the text, where it stands and its colour, and the op that strikes or covers it by kind and
  // colour. Two findings that read the same are one.
  std::string what;
  std::vector<Mark> ink;  // the offending pixels
  std::vector<Mark> of;   // the boxes of the texts or ops concerned
  int passes = 0;         // drawn over itself: the passes of the text (not part of `what`)
};

// Looks at screens one after another. It keeps what it worked out about each text (keyed by the
// ops that stand around it), so that a screen that differs from the last by a few ops costs
// only those ops.
class Checker {
 public:
  // `ops` is the display list; `unkept` the ops drawn since the last clear that the list did
  // not keep because they lie wholly off the area (they are looked at only for being off the
  // screen).
  std::vector<Finding> check(const std::vector<Op>& ops, const std::vector<Op>& unkept = {});
  // Forgets everything (a new run: the serials of the ops start again).
  void reset();

  Checker();
  ~Checker();
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;

  struct State;

 private:
  std::unique_ptr<State> s_;
};

}  // namespace legibility
