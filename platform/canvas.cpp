// The canvas: the display list kept drawn on one image surface. The ops added are drawn when
// the changes are next taken, set beside those that the list dropped since; the list is drawn
// again only in the regions where the surface cannot stay as it is, and the pixels changed are
// given as a few rectangles.
#include "platform/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/op_match.h"
#include "platform/render_internal.h"

namespace platform {

View View::fit(int w, int h) {
  View v;
  v.scale = std::min(w / static_cast<double>(kLogicalW), h / static_cast<double>(kLogicalH));
  v.ox = (w - kLogicalW * v.scale) / 2;
  v.oy = (h - kLogicalH * v.scale) / 2;
  return v;
}

Op outline_of(const Op& op) {
  if (op.kind != OpKind::FilledBox) return op;
  Op box = op;
  box.kind = OpKind::Box;
  return box;
}

bool paints_background(const Op& op) {
  switch (op.kind) {
    case OpKind::FilledBox:
    case OpKind::Sector:
    case OpKind::Polygon: return op.colour == 15 && op.fill == 15;
    case OpKind::Flood: return false;
    default: return op.colour == 15;
  }
}

bool clears_the_screen(const Op& op) {
  return op.kind == OpKind::FilledBox && op.colour == 15 && op.fill == 15 &&
         std::min(op.p[0], op.p[2]) <= 0 && std::min(op.p[1], op.p[3]) <= 0 &&
         std::max(op.p[0], op.p[2]) >= kLogicalW && std::max(op.p[1], op.p[3]) >= kLogicalH;
}

namespace {

// The parts of `a` outside `b`, appended to `out`: up to four rectangles.
void subtract(const PixelRect& a, const PixelRect& b, std::vector<PixelRect>& out) {
  const PixelRect in = intersect(a, b);
  if (in.empty()) {
    out.push_back(a);
    return;
  }
  const PixelRect parts[] = {{a.x0, a.y0, a.x1, in.y0},
                             {a.x0, in.y1, a.x1, a.y1},
                             {a.x0, in.y0, in.x0, in.y1},
                             {in.x1, in.y0, a.x1, in.y1}};
  for (const PixelRect& p : parts)
    if (!p.empty()) out.push_back(p);
}

// The parts of `r` outside every rectangle of `set`.
std::vector<PixelRect> minus(const PixelRect& r, const std::vector<PixelRect>& set) {
  std::vector<PixelRect> parts{r}, next;
  for (const PixelRect& s : set) {
    next.clear();
    for (const PixelRect& p : parts) subtract(p, s, next);
    parts.swap(next);
  }
  return parts;
}

// `r` united with the rectangles of `set` near it, which leave `set`: a few rectangles are
// cheaper to handle than many, and a little more area costs almost nothing.
PixelRect merge_near(PixelRect r, std::vector<PixelRect>& set) {
  constexpr long kSlack = 64 * 64;
  for (size_t i = 0; i < set.size();) {
    const PixelRect u = unite(set[i], r);
    if (u.area() <= set[i].area() + r.area() + kSlack) {
      r = u;
      set.erase(set.begin() + static_cast<long>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  return r;
}

// The pixels of `r` that the rectangles of `set` (which do not overlap) hold.
long area_in(const PixelRect& r, const std::vector<PixelRect>& set) {
  long n = 0;
  for (const PixelRect& s : set) n += intersect(r, s).area();
  return n;
}

}  // namespace

Canvas::Canvas(cairo_surface_t* target)
    : Canvas(target, View::fit(cairo_image_surface_get_width(target),
                               cairo_image_surface_get_height(target))) {}

Canvas::Canvas(cairo_surface_t* target, const View& view)
    : target_(target),
      w_(cairo_image_surface_get_width(target)),
      h_(cairo_image_surface_get_height(target)),
      view_(view),
      cr_(logical_context(target, view)) {
  area_ = intersect({static_cast<int>(std::floor(view.ox)), static_cast<int>(std::floor(view.oy)),
                     static_cast<int>(std::ceil(view.ox + kLogicalW * view.scale)),
                     static_cast<int>(std::ceil(view.oy + kLogicalH * view.scale))},
                    {0, 0, w_, h_});
  inner_ = intersect({static_cast<int>(std::ceil(view.ox)), static_cast<int>(std::ceil(view.oy)),
                      static_cast<int>(std::floor(view.ox + kLogicalW * view.scale)),
                      static_cast<int>(std::floor(view.oy + kLogicalH * view.scale))},
                     {0, 0, w_, h_});
}

Canvas::~Canvas() { cairo_destroy(cr_); }

void Canvas::fill_background() {
  cairo_save(cr_);
  cairo_reset_clip(cr_);
  paint_source(cr_, 15);
  cairo_paint(cr_);
  cairo_restore(cr_);
  changes_ = {{0, 0, w_, h_}};
}

void Canvas::paint_background() {
  fill_background();
  floods_.clear();
  shown_.clear();
}

void Canvas::draw_op(const Op& op) {
  cairo_save(cr_);
  draw_shape(cr_, op, paint_source);
  cairo_restore(cr_);
}

void Canvas::draw_list(const DisplayList& list) {
  list_ = &list;
  shown_ = list.ops();
  if (!shown_.empty()) shown_serial_ = shown_.back().serial;
  forget_floods_not_in(list);
  work_out_floods(list);
  const auto& ops = list.ops();
  size_t from = 0;
  for (size_t i = 0; i < ops.size(); ++i)
    if (clears_the_screen(ops[i])) from = i + 1;
  // The background, and the fill of each box, only where no later large box paints its own
  // fill alone: at 3840 x 2160 a fill of the whole screen takes milliseconds.
  const std::vector<Cover> covers = large_covers(ops, from);
  paint_inside(uncovered({0, 0, w_, h_}, covers, from), 15, nullptr);
  changes_ = {{0, 0, w_, h_}};
  for (size_t i = from; i < ops.size(); ++i) {
    if (ops[i].kind == OpKind::Flood) {
      paint_flood(list, i, {0, 0, w_, h_});
    } else {
      draw_over_covers(ops[i], i, ink_rect(ops[i]), covers);
    }
  }
  cairo_surface_flush(target_);
}

// A filled box that a later large box covers in part: its fill outside the cover (a box's fill
// comes out the same clipped), then its outline as a box of its own. Any other op whole.
void Canvas::draw_over_covers(const Op& op, size_t index, const PixelRect& ink,
                              const std::vector<Cover>& covers) {
  if (op.kind != OpKind::FilledBox ||
      std::none_of(covers.begin(), covers.end(), [&](const Cover& c) {
        return c.index > index && !intersect(c.inside, ink).empty();
      })) {
    draw_op(op);
    return;
  }
  paint_inside(uncovered(ink, covers, index + 1), op.fill, &op);
  draw_op(outline_of(op));
}

std::vector<Canvas::Cover> Canvas::large_covers(const std::vector<Op>& ops, size_t from) const {
  std::vector<Cover> covers;
  for (size_t i = from; i < ops.size(); ++i) {
    if (ops[i].kind != OpKind::FilledBox) continue;
    const PixelRect in = inside_of(ops[i]);
    if (in.area() * 64 >= area_.area()) covers.push_back({i, in});
  }
  return covers;
}

// The parts of `r` that no cover from the op at `from` on paints.
std::vector<PixelRect> Canvas::uncovered(const PixelRect& r, const std::vector<Cover>& covers,
                                         size_t from) {
  std::vector<PixelRect> parts{r}, next;
  if (r.empty()) parts.clear();
  for (const Cover& c : covers) {
    if (c.index < from) continue;
    next.clear();
    for (const PixelRect& p : parts) subtract(p, c.inside, next);
    parts.swap(next);
  }
  return parts;
}

// Paints the rectangles (which do not overlap) in a colour, or with `box` its fill there.
void Canvas::paint_inside(const std::vector<PixelRect>& rects, int colour, const Op* box) {
  if (rects.empty()) return;
  cairo_save(cr_);
  cairo_reset_clip(cr_);
  cairo_identity_matrix(cr_);
  for (const PixelRect& r : rects) cairo_rectangle(cr_, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  cairo_clip(cr_);
  paint_source(cr_, colour);
  if (box) {
    cairo_translate(cr_, view_.ox, view_.oy);
    cairo_scale(cr_, view_.scale, view_.scale);
    cairo_rectangle(cr_, 0, 0, kLogicalW, kLogicalH);
    cairo_clip(cr_);
    const auto& p = box->p;
    cairo_rectangle(cr_, std::min(p[0], p[2]), std::min(p[1], p[3]), std::fabs(p[2] - p[0]),
                    std::fabs(p[3] - p[1]));
    cairo_fill(cr_);
  } else {
    cairo_paint(cr_);
  }
  cairo_restore(cr_);
}

void Canvas::draw_added(const DisplayList& list) {
  if (list_ && list_ != &list) update(*list_);
  list_ = &list;
}

// `r` kept with the regions to draw again: united with those near it (a little more area costs
// almost nothing), the rest apart from them, so that no pixel is drawn twice.
void Canvas::add_region(std::vector<PixelRect>& regions, PixelRect r) {
  if (r.empty()) return;
  const std::vector<PixelRect> parts = minus(merge_near(r, regions), regions);
  regions.insert(regions.end(), parts.begin(), parts.end());
}

// Brings the surface up to the list. The ops added since it last showed the list are set beside
// those that the list has dropped since: an op added that draws what a dropped one drew, in the
// same order among the ops it meets, changes no pixel (a lesson step erases the figure's half of
// the screen and draws it again, almost all of it where it stood). The other ops added are drawn
// whole, in their turn; the list is drawn again only where the surface cannot stay as it is
// (under an op dropped with no match; where two ops that meet now come in the other order), in
// one pass in the list's order, so that each op is drawn at most once, whatever the number of
// erases in the frame.
void Canvas::update(const DisplayList& list) {
  if (work_out_floods(list)) return draw_list(list);
  const auto& ops = list.ops();
  // The ops added since: their serials come after the last one shown.
  const size_t added = static_cast<size_t>(
      std::partition_point(ops.begin(), ops.end(),
                           [&](const Op& op) { return op.serial <= shown_serial_; }) -
      ops.begin());
  if (added == ops.size() && shown_.size() == ops.size()) return;  // nothing new
  if (!ops.empty()) shown_serial_ = ops.back().serial;
  // The ops shown that the list has dropped since; both lists are in the order of the serials.
  // Where each op shown stands in the list now (kNowhere: dropped with no match).
  constexpr size_t kNowhere = SIZE_MAX;
  std::vector<bool> gone(shown_.size());
  std::vector<size_t> place(shown_.size(), kNowhere), dropped_at;
  std::vector<const Op*> dropped;
  for (size_t i = 0, j = 0; i < shown_.size(); ++i) {
    if (j < added && ops[j].serial == shown_[i].serial) {
      place[i] = j++;
    } else {
      gone[i] = true;
      dropped_at.push_back(i);
      dropped.push_back(&shown_[i]);
    }
  }
  std::vector<const Op*> fresh;
  for (size_t i = added; i < ops.size(); ++i) fresh.push_back(&ops[i]);
  constexpr size_t kMaxLeftOver = 256;
  const std::vector<std::pair<size_t, size_t>> pairs =
      dropped.empty() ? std::vector<std::pair<size_t, size_t>>{}
                      : match_ops(dropped, fresh, kMaxLeftOver);

  // The ops to draw whole: those added with no match.
  std::vector<bool> whole(ops.size());
  std::fill(whole.begin() + static_cast<long>(added), whole.end(), true);
  for (auto [i, j] : pairs) place[dropped_at[i]] = added + j, whole[added + j] = false;
  std::vector<PixelRect> rects;
  // Where an op shown drew (a fill where it painted), worked out when first asked: most frames
  // ask it only of the few ops dropped.
  std::vector<PixelRect> shown_inks(shown_.size());
  std::vector<bool> ink_known(shown_.size());
  auto shown_ink = [&](size_t i) -> const PixelRect& {
    if (!ink_known[i]) {
      const auto flood = floods_.find(shown_[i].serial);
      shown_inks[i] = flood != floods_.end() ? flood->second.box : ink_rect(shown_[i]);
      ink_known[i] = true;
    }
    return shown_inks[i];
  };
  // An erase in the background colour, taken away or drawn anew, changes what the surface
  // shows only where it meets the ops that stay shown under it (`under`), other than erases:
  // elsewhere the screen is the background and the ops over it, with it or without it. A new
  // screen takes away the erases of the one before, and draws its own clear, this way.
  auto erase = [&](const Op& op, const PixelRect& ink, auto under) {
    std::vector<PixelRect> near;  // cover(op), once needed
    for (size_t k = 0; k < shown_.size(); ++k) {
      if (place[k] == kNowhere || !under(k) || paints_background(shown_[k]) ||
          intersect(shown_ink(k), ink).empty())
        continue;
      if (near.empty()) near = cover(op, ink);
      for (const PixelRect& r : near) add_region(rects, intersect(r, shown_ink(k)));
    }
  };
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (place[i] != kNowhere) continue;
    const Op& op = shown_[i];
    if (op.kind == OpKind::Flood) {
      add_region(rects, shown_ink(i));
    } else if (paints_background(op)) {
      erase(op, shown_ink(i), [&](size_t k) { return k < i; });
    } else {
      for (const PixelRect& r : cover(op, shown_ink(i))) add_region(rects, r);
    }
  }
  for (size_t i = added; i < ops.size(); ++i) {
    if (!whole[i] || !paints_background(ops[i])) continue;
    whole[i] = false;  // drawn only inside the regions, in its turn
    erase(ops[i], ink_rect(ops[i]), [&](size_t k) { return place[k] < i; });
  }
  forget_floods_not_in(list);
  // Where two ops meet whose order has changed: op `i` and the ops from `from` to `to` that
  // may come after it now (with `after`, around their inks from each on).
  std::vector<PixelRect> inks(ops.size()), after(ops.size() + 1);
  for (size_t k = ops.size(); k-- > 0;) {
    inks[k] = ink_rect(ops[k]);
    after[k] = after[k + 1].empty() ? inks[k] : unite(after[k + 1], inks[k]);
  }
  auto meet = [&](size_t i, size_t from, size_t to, auto counts) {
    if (intersect(inks[i], after[from]).empty()) return;
    std::vector<PixelRect> near;  // cover(op i), once needed
    for (size_t k = from; k < to; ++k) {
      if (!counts(k) || intersect(inks[i], inks[k]).empty()) continue;
      if (near.empty()) near = cover(ops[i], inks[i]);
      for (const PixelRect& r : near) add_region(rects, intersect(r, inks[k]));
    }
  };
  for (auto [i, j] : pairs) {
    // The ops kept that the surface shows over the dropped op come under its match now.
    const uint64_t serial = dropped[i]->serial;
    const size_t k = static_cast<size_t>(
        std::partition_point(ops.begin(), ops.begin() + static_cast<long>(added),
                             [&](const Op& op) { return op.serial < serial; }) -
        ops.begin());
    meet(added + j, k, added, [](size_t) { return true; });
  }
  for (size_t i = added; i < ops.size(); ++i) {
    // An op drawn whole goes over the ops with a match after it, which are drawn in the
    // regions only.
    if (whole[i]) meet(i, i + 1, ops.size(), [&](size_t k) { return !whole[k]; });
  }
  // The surface is to show the list: the ops dropped go, the ops added come.
  take_out(shown_, gone);
  shown_.insert(shown_.end(), ops.begin() + static_cast<long>(added), ops.end());
  redraw(list, std::move(rects), whole);
}

// Draws the ops marked `whole` whole, in their turn, and the list again inside the regions
// (apart from each other): outside them and those ops, the surface shows the list already.
void Canvas::redraw(const DisplayList& list, std::vector<PixelRect> rects,
                    const std::vector<bool>& whole) {
  const auto& ops = list.ops();
  const size_t first_whole =
      static_cast<size_t>(std::find(whole.begin(), whole.end(), true) - whole.begin());
  if (rects.empty()) {
    const std::vector<Cover> covers = large_covers(ops, first_whole);
    for (size_t i = first_whole; i < ops.size(); ++i) {
      if (!whole[i]) continue;
      const PixelRect ink = ink_rect(ops[i]);
      draw_over_covers(ops[i], i, ink, covers);
      for (const PixelRect& r : cover(ops[i], ink)) changed(r);
    }
    cairo_surface_flush(target_);
    return;
  }
  std::vector<PixelRect> ink(ops.size());
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind != OpKind::Flood) ink[i] = ink_rect(ops[i]);
  const std::vector<Cover> covers = large_covers(ops, 0);
  // The other ops are drawn inside the regions only. They are drawn whole, never clipped: cairo
  // lays a shape out differently where a clip cuts it (all but the fill of a box), and a redraw
  // must match the full drawing pixel for pixel. An op that reaches out of the regions is drawn
  // whole, and what it drew outside put back; only a large filled shape (too many pixels to
  // keep aside) draws the regions out to hold it. In each region, drawing starts from the last
  // filled box or disc that covers it whole before any op drawn whole there: inside that is
  // its fill colour alone, whatever came before it.
  const long kept_aside = static_cast<long>(w_) * h_ / 32;  // pixels: a little memory
  std::vector<size_t> covering;                             // the ops that can cover a region whole
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::FilledBox || (ops[i].kind == OpKind::Sector && ops[i].full))
      covering.push_back(i);
  std::vector<long> reach(ops.size(), -1);  // pixels that an op can touch, when counted
  auto pixels = [&](size_t i) {
    if (reach[i] < 0) {
      reach[i] = 0;
      for (const RowRun& r : footprint(outline_of(ops[i]), ink[i])) reach[i] += r.x1 - r.x0;
    }
    return reach[i];
  };
  PixelRect all;              // around every region
  std::vector<size_t> first;  // of each region: the first op drawn there
  // The regions where op i is drawn: where it comes after the cover and reaches in.
  std::vector<PixelRect> in;
  auto regions_of = [&](size_t i) {
    in.clear();
    if (ops[i].kind != OpKind::Flood && intersect(ink[i], all).empty()) return;
    for (size_t k = 0; k < rects.size(); ++k)
      if (i >= first[k] && (ops[i].kind == OpKind::Flood || touches(ops[i], ink[i], rects[k])))
        in.push_back(rects[k]);
  };
  for (;;) {
    all = rects[0];
    long area = 0;
    for (const PixelRect& r : rects) {
      all = unite(all, r);
      area += r.area();
    }
    first.assign(rects.size(), 0);
    for (size_t k = 0; k < rects.size(); ++k) {
      size_t limit = first_whole;  // the first op drawn whole that reaches in
      while (limit < ops.size() && !(whole[limit] && touches(ops[limit], ink[limit], rects[k])))
        ++limit;
      for (size_t c = covering.size(); c-- > 0;)
        if (covering[c] < limit && fills_whole(ops[covering[c]], rects[k])) {
          first[k] = covering[c] + 1;
          break;
        }
    }
    // Regions of more than half the area are cheaper drawn as the whole list, unless no op that
    // the surface shows already is drawn in them (a new screen over the large panel of the one
    // before): then painting the regions is less than painting the whole.
    if (area * 2 > area_.area()) {
      for (size_t i = 0; i < ops.size(); ++i) {
        if (whole[i] || ops[i].kind == OpKind::Flood) continue;
        regions_of(i);
        if (!in.empty()) return draw_list(list);
      }
    }
    bool grown = false;
    for (size_t i = 0; i < ops.size() && !grown; ++i) {
      if (whole[i] || ops[i].kind == OpKind::Flood) continue;
      regions_of(i);
      if (in.empty() || area_in(ink[i], rects) == ink[i].area() || pixels(i) <= kept_aside)
        continue;
      const std::vector<PixelRect> parts = minus(ink[i], rects);
      rects.insert(rects.end(), parts.begin(), parts.end());
      grown = true;
    }
    if (!grown) break;
  }

  for (size_t k = 0; k < rects.size(); ++k)
    paint_inside(uncovered(rects[k], covers, first[k]), first[k] ? ops[first[k] - 1].fill : 15,
                 nullptr);
  const size_t start = std::min(first_whole, *std::min_element(first.begin(), first.end()));
  for (size_t i = start; i < ops.size(); ++i) {
    if (whole[i]) {
      // Where an op drawn whole reaches into a region that a later cover paints whole, that
      // cover is drawn over it in its turn.
      draw_over_covers(ops[i], i, ink[i], covers);
      for (const PixelRect& r : cover(ops[i], ink[i])) changed(r);
      continue;
    }
    regions_of(i);
    if (ops[i].kind == OpKind::Flood) {
      for (const PixelRect& r : in) paint_flood(list, i, r);
      continue;
    }
    if (in.empty()) continue;
    if (std::any_of(in.begin(), in.end(),
                    [&](const PixelRect& r) { return intersect(ink[i], r) == ink[i]; })) {
      draw_over_covers(ops[i], i, ink[i], covers);
      continue;
    }
    if (ops[i].kind == OpKind::FilledBox) {
      // The fill inside the regions (a box's fill comes out the same clipped), then the
      // outline as a box of its own.
      std::vector<PixelRect> fill;
      for (const PixelRect& r : in)
        for (const PixelRect& p : uncovered(r, covers, i + 1)) fill.push_back(p);
      paint_inside(fill, ops[i].fill, &ops[i]);
    }
    const Op outline = outline_of(ops[i]);
    draw_keeping_outside(outline, footprint(outline, ink[i]), in);
  }
  cairo_surface_flush(target_);
  for (const PixelRect& r : rects) changed(r);
}

// Changes close to each other are shown as one rectangle (see merge_near).
void Canvas::changed(PixelRect r) {
  if (r.empty()) return;
  r = merge_near(r, changes_);
  changes_.push_back(r);
  // Past a few dozen, the two whose union adds the fewest pixels become one.
  constexpr size_t kMaxRects = 32;
  while (changes_.size() > kMaxRects) {
    size_t a = 0, b = 1;
    long least = -1;
    for (size_t i = 0; i < changes_.size(); ++i)
      for (size_t j = i + 1; j < changes_.size(); ++j) {
        const long more =
            unite(changes_[i], changes_[j]).area() - changes_[i].area() - changes_[j].area();
        if (least < 0 || more < least) least = more, a = i, b = j;
      }
    changes_[a] = unite(changes_[a], changes_[b]);
    changes_.erase(changes_.begin() + static_cast<long>(b));
  }
}

std::vector<PixelRect> Canvas::take_changes() {
  if (list_) update(*list_);
  return std::exchange(changes_, {});
}

}  // namespace platform
