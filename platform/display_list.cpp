#include "platform/display_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/utf8.h"

namespace platform {

const char* Op::kind_name() const {
  switch (kind) {
    case OpKind::Line: return "line";
    case OpKind::Box: return "box";
    case OpKind::FilledBox: return "filled_box";
    case OpKind::Arc: return "arc";
    case OpKind::Sector: return "sector";
    case OpKind::Polyline: return "polyline";
    case OpKind::Polygon: return "polygon";
    case OpKind::Text: return "text";
    case OpKind::Flood: return "flood";
  }
  return "?";
}

void compute_bounds(Op& op) {
  const float m = op.pen / 2;
  auto span = [&](size_t from) {
    op.bx0 = op.by0 = 1e30f;
    op.bx1 = op.by1 = -1e30f;
    for (size_t i = from; i + 1 < op.p.size(); i += 2) {
      op.bx0 = std::min(op.bx0, op.p[i]);
      op.bx1 = std::max(op.bx1, op.p[i]);
      op.by0 = std::min(op.by0, op.p[i + 1]);
      op.by1 = std::max(op.by1, op.p[i + 1]);
    }
  };
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Box:
    case OpKind::FilledBox:
    case OpKind::Polyline:
    case OpKind::Polygon:
      span(0);
      op.bx0 -= m;
      op.by0 -= m;
      op.bx1 += m;
      op.by1 += m;
      break;
    case OpKind::Arc:
    case OpKind::Sector: {
      float r = op.p[2] + m;
      op.bx0 = op.p[0] - r;
      op.bx1 = op.p[0] + r;
      op.by0 = op.p[1] - r;
      op.by1 = op.p[1] + r;
      break;
    }
    case OpKind::Text: {
      // Cells s/2 wide per byte, s high. The Gothic face keeps its ink inside its cells; the
      // serif faces (italic letters, the script l) get a margin for their overhang.
      float w = utf8::cp932_length(op.text) * op.size / 2 * op.h;
      float hgt = op.size * op.v;
      bool serif = op.italic || op.font == "Times New Roman" || op.font == "MT Extra";
      float pad = serif ? op.size * 0.35f * std::max(op.h, op.v) : 0;
      op.bx0 = op.p[0] - pad;
      op.by0 = op.p[1] - pad;
      op.bx1 = op.p[0] + w + pad;
      op.by1 = op.p[1] + hgt + pad;
      break;
    }
    case OpKind::Flood:
      op.bx0 = op.by0 = -1e30f;
      op.bx1 = op.by1 = 1e30f;
      break;
  }
  // Text is measured by drawing it at y = 1800, far below the visible area; it never shows.
  op.measure = op.by0 >= 1500;
}

static bool off_screen(const Op& op) {
  return op.bx1 < 0 || op.by1 < 0 || op.bx0 > kLogicalW || op.by0 > kLogicalH;
}

// The region that an opaque op paints whole, or false.
static bool opaque_rect(const Op& op, float& x0, float& y0, float& x1, float& y1) {
  if (op.kind != OpKind::FilledBox) return false;
  // The fill and the border's stroke, which is opaque on both sides of the edge.
  const float m = op.pen / 2;
  x0 = std::min(op.p[0], op.p[2]) - m;
  x1 = std::max(op.p[0], op.p[2]) + m;
  y0 = std::min(op.p[1], op.p[3]) - m;
  y1 = std::max(op.p[1], op.p[3]) + m;
  return true;
}

static bool same_disc_or_smaller(const Op& cover, const Op& op) {
  return cover.kind == OpKind::Sector && cover.full && op.kind == cover.kind && op.full &&
         op.p[0] == cover.p[0] && op.p[1] == cover.p[1] && op.p[2] <= cover.p[2] &&
         op.pen <= cover.pen;
}

void DisplayList::drop_covered_by(const Op& cover) {
  float x0, y0, x1, y1;
  bool rect = opaque_rect(cover, x0, y0, x1, y1);
  if (!rect && !(cover.kind == OpKind::Sector && cover.full)) return;
  auto covered = [&](const Op& op) {
    // Only the part of an op inside the visible area counts: the rest is never seen.
    if (rect)
      return std::max(op.bx0, 0.0f) >= x0 && std::max(op.by0, 0.0f) >= y0 &&
             std::min(op.bx1, kLogicalW) <= x1 && std::min(op.by1, kLogicalH) <= y1;
    return same_disc_or_smaller(cover, op);
  };
  auto first = ops_.begin() + static_cast<long>(barrier_);
  ops_.erase(std::remove_if(first, ops_.end(), covered), ops_.end());
}

bool DisplayList::add(Op op) {
  last_dropped_ = false;
  if (op.kind != OpKind::Flood && off_screen(op)) return false;
  const size_t before = ops_.size();
  if (op.kind == OpKind::FilledBox) {
    // A box over the whole visible area starts the list afresh.
    float x0, y0, x1, y1;
    opaque_rect(op, x0, y0, x1, y1);
    if (x0 <= 0 && y0 <= 0 && x1 >= kLogicalW && y1 >= kLogicalH) clear();
  }
  drop_covered_by(op);
  last_dropped_ = ops_.size() < before;
  static std::atomic<uint64_t> serials{0};
  op.serial = ++serials;
  ops_.push_back(std::move(op));
  if (ops_.back().kind == OpKind::Flood) barrier_ = ops_.size();
  return true;
}

void DisplayList::clear() {
  ops_.clear();
  barrier_ = 0;
  last_dropped_ = false;
}

}  // namespace platform

namespace platform {
double arc_sweep(float start, float end, bool& whole) {
  whole = false;
  if (start == 0 && end == 0) {
    whole = true;
    return 1;
  }
  double sw = std::fmod(static_cast<double>(end) - start, 1.0);
  if (sw < 0) sw += 1;
  if (sw == 0) {  // equal ends, or ends a whole turn apart
    whole = true;
    return 1;
  }
  return sw;
}
}  // namespace platform
