#include "platform/display_list.h"

#include <algorithm>
#include <atomic>
#include <bit>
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

namespace {

// The grid of the index: cells of this many logical units, over the visible area.
constexpr float kCell = 32;
constexpr int kCellsX = static_cast<int>(kLogicalW / kCell) + 1;
constexpr int kCellsY = static_cast<int>(kLogicalH / kCell) + 1;

int cell_of(float v, int cells) {
  return std::clamp(static_cast<int>(std::floor(v / kCell)), 0, cells - 1);
}

// Only the part of an op inside the visible area counts: the rest is never seen.
float visible_x0(const Op& op) { return std::max(op.bx0, 0.0f); }
float visible_y0(const Op& op) { return std::max(op.by0, 0.0f); }

bool is_disc(const Op& op) { return op.kind == OpKind::Sector && op.full; }

// A disc's centre as one number (0 and -0 alike, as == takes them).
uint64_t centre_key(const Op& op) {
  auto bits = [](float v) { return static_cast<uint64_t>(std::bit_cast<uint32_t>(v + 0.0f)); };
  return bits(op.p[0]) << 32 | bits(op.p[1]);
}

}  // namespace

void DisplayList::index(const Op& op, bool in) {
  if (cells_.empty()) cells_.resize(static_cast<size_t>(kCellsX) * kCellsY);
  auto enter = [&](std::vector<uint64_t>& serials) {
    if (in) {
      serials.push_back(op.serial);
    } else {
      serials.erase(std::find(serials.begin(), serials.end(), op.serial));
    }
  };
  enter(cells_[static_cast<size_t>(cell_of(visible_y0(op), kCellsY)) * kCellsX +
               cell_of(visible_x0(op), kCellsX)]);
  if (is_disc(op)) {
    auto it = discs_.find(centre_key(op));
    if (in && it == discs_.end())
      it = discs_.emplace(centre_key(op), std::vector<uint64_t>{}).first;
    enter(it->second);
    if (it->second.empty()) discs_.erase(it);
  }
}

void DisplayList::drop_covered_by(const Op& cover) {
  float x0, y0, x1, y1;
  bool rect = opaque_rect(cover, x0, y0, x1, y1);
  if (!rect && !is_disc(cover)) return;
  auto covered = [&](const Op& op) {
    if (rect)
      return visible_x0(op) >= x0 && visible_y0(op) >= y0 && std::min(op.bx1, kLogicalW) <= x1 &&
             std::min(op.by1, kLogicalH) <= y1;
    return same_disc_or_smaller(cover, op);
  };
  // The ops that the cover may hold: those whose corner lies in the box, or the discs about
  // the same centre.
  std::vector<size_t> gone;  // their places in the list
  auto consider = [&](uint64_t serial) {
    auto it = std::lower_bound(ops_.begin(), ops_.end(), serial,
                               [](const Op& op, uint64_t s) { return op.serial < s; });
    const size_t at = static_cast<size_t>(it - ops_.begin());
    if (at >= barrier_ && !gone_[at] && covered(*it)) gone.push_back(at);
  };
  if (rect) {
    if (x1 < 0 || y1 < 0 || cells_.empty()) return;
    for (int cy = cell_of(y0, kCellsY); cy <= cell_of(y1, kCellsY); ++cy)
      for (int cx = cell_of(x0, kCellsX); cx <= cell_of(x1, kCellsX); ++cx)
        for (uint64_t serial : cells_[static_cast<size_t>(cy) * kCellsX + cx]) consider(serial);
  } else if (auto it = discs_.find(centre_key(cover)); it != discs_.end()) {
    for (uint64_t serial : it->second) consider(serial);
  }
  for (size_t at : gone) {
    index(ops_[at], false);
    gone_[at] = true;
  }
  dropped_ += gone.size();
}

void take_out(std::vector<Op>& ops, const std::vector<bool>& out) {
  size_t to = 0;
  for (size_t from = 0; from < ops.size(); ++from) {
    if (out[from]) continue;
    if (to != from) ops[to] = std::move(ops[from]);
    ++to;
  }
  ops.resize(to);
}

void DisplayList::compact() const {
  if (!dropped_) return;
  take_out(ops_, gone_);
  gone_.assign(ops_.size(), false);
  dropped_ = 0;
}

bool DisplayList::add(Op op) {
  last_dropped_ = false;
  if (op.kind != OpKind::Flood && off_screen(op)) return false;
  const size_t before = size();
  if (op.kind == OpKind::FilledBox) {
    // A box over the whole visible area starts the list afresh.
    float x0, y0, x1, y1;
    opaque_rect(op, x0, y0, x1, y1);
    if (x0 <= 0 && y0 <= 0 && x1 >= kLogicalW && y1 >= kLogicalH) clear();
  }
  drop_covered_by(op);
  last_dropped_ = size() < before;
  // Dropped ops are taken out when the list is read, or once they are half of it.
  if (op.kind == OpKind::Flood || dropped_ * 2 > ops_.size()) compact();
  static std::atomic<uint64_t> serials{0};
  op.serial = ++serials;
  ops_.push_back(std::move(op));
  gone_.push_back(false);
  index(ops_.back(), true);
  if (ops_.back().kind == OpKind::Flood) barrier_ = ops_.size();
  return true;
}

void DisplayList::clear() {
  ops_.clear();
  gone_.clear();
  dropped_ = 0;
  cells_.clear();
  discs_.clear();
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
