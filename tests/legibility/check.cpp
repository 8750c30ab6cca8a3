#include "tests/legibility/check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "platform/palette.h"
#include "tests/legibility/ink.h"
#include "tests/legibility/lines.h"

namespace legibility {

const char* kind_name(Kind k) {
  switch (k) {
    case Kind::TextOnText: return "text on text";
    case Kind::StruckOrCovered: return "struck or covered";
    case Kind::OverItself: return "drawn over itself";
    case Kind::OffScreen: return "off the screen";
    case Kind::NotShown: return "not shown";
  }
  return "?";
}

namespace {

using platform::kLogicalH;
using platform::kLogicalW;
using namespace ink;
using namespace lines;

// ---- words ---------------------------------------------------------------------------------

constexpr float kDotRadius = 8;  // a disc in one colour no larger than this marks a point

std::string num(double v) { return std::to_string(std::lround(v)); }
std::string at(const Op& op) { return num(op.p[0]) + "," + num(op.p[1]); }

std::string op_words(const Op& op) {
  const std::string c = " colour " + std::to_string(op.colour);
  const std::string f = " fill " + std::to_string(op.fill);
  switch (op.kind) {
    case OpKind::Line: return "line" + c;
    case OpKind::Box: return "box" + c;
    case OpKind::FilledBox: return "filled box" + c + f;
    case OpKind::Arc: return "arc" + c;
    case OpKind::Sector:
      if (!op.full) return "sector" + c + f;
      return op.colour == op.fill && op.p[2] <= kDotRadius ? "dot" + c : "disc" + c + f;
    case OpKind::Polyline: return "polyline" + c;
    case OpKind::Polygon: return "polygon" + c + f;
    case OpKind::Text: return "text \"" + op.text + "\"" + c;
    case OpKind::Flood: {
      char hex[16];
      std::snprintf(hex, sizeof hex, "#%06X", op.fill_value & 0xFFFFFF);
      return std::string("flood fill ") + hex;
    }
  }
  return "?";
}

std::string ratio(double r) {
  char s[16];
  std::snprintf(s, sizeof s, "%.2f:1", r);
  return s;
}

Mark box_of(const Op& op) {
  return {std::max(op.bx0, 0.0f), std::max(op.by0, 0.0f), std::min(op.bx1, kLogicalW),
          std::min(op.by1, kLogicalH)};
}

}  // namespace

// ---- what one text meets ---------------------------------------------------------------------

namespace {

enum class Form { Struck, Covered, Under, TextOver, TextUnder };

struct Hit {
  Form form;
  uint64_t other;     // the op's serial; 0 for the white background
  int value = 0;      // Under: the colour it stands on
  bool fill = false;  // Under: the op's fill, not its outline
  std::vector<Mark> where;
};

struct TextResult {
  int core = 0, shown = 0;
  std::vector<Hit> hits;
};

struct Parts {
  Bits fill, stroke, text;
};

// A text's ink around it, and its core.
struct Glyph {
  Region region;
  Bits ink, core;
};

}  // namespace

struct Checker::State {
  std::map<std::vector<uint64_t>, TextResult> texts;
  std::map<std::pair<uint64_t, uint64_t>, Parts> parts;  // (text, op)
  std::map<uint64_t, Glyph> cores;                       // text
  std::map<uint64_t, Bits> floods;                       // the paint of a flood fill, 1 x

  const Bits& flood_paint_of(const std::vector<Op>& ops, size_t index);
  const Parts& parts_of(const std::vector<Op>& ops, uint64_t text, size_t j, const Region& r);
  const Glyph& glyph_of(const Op& text);
  // Whether the filled shapes drawn after the text at a and before b (their fills and
  // outlines) hide all of its ink.
  bool hidden_between(const std::vector<Op>& ops, size_t a, size_t b);
  TextResult look(const std::vector<Op>& ops, size_t t, const std::vector<size_t>& around);
};

Checker::Checker() : s_(std::make_unique<State>()) {}
Checker::~Checker() = default;
void Checker::reset() { s_ = std::make_unique<State>(); }

const Bits& Checker::State::flood_paint_of(const std::vector<Op>& ops, size_t index) {
  auto it = floods.find(ops[index].serial);
  if (it == floods.end()) it = floods.emplace(ops[index].serial, flood_paint(ops, index)).first;
  return it->second;
}

const Parts& Checker::State::parts_of(const std::vector<Op>& ops, uint64_t text, size_t j,
                                      const Region& r) {
  auto key = std::make_pair(text, ops[j].serial);
  auto it = parts.find(key);
  if (it != parts.end()) return it->second;
  Parts p;
  const Op& op = ops[j];
  if (op.kind == OpKind::Text) {
    p.text = ink_of({op}, r);
  } else if (op.kind == OpKind::Flood) {
    const Bits& paint = flood_paint_of(ops, j);
    p.fill = Bits(r.w(), r.h());
    for (int y = 0; y < p.fill.h; ++y)
      for (int x = 0; x < p.fill.w; ++x) {
        const int px = r.x0 + x / kScale, py = r.y0 + y / kScale;
        p.fill.v[static_cast<size_t>(y) * p.fill.w + x] =
            paint[static_cast<size_t>(py) * paint.w + px];
      }
  } else {
    if (has_fill(op) && one_colour(op)) {
      p.fill = ink_of({op}, r);  // its outline is the edge of its fill
    } else {
      if (has_fill(op)) p.fill = ink_of(fill_part(op), r);
      auto s = stroke_part(op);
      if (!s.empty()) p.stroke = ink_of(s, r);
    }
  }
  return parts.emplace(key, std::move(p)).first->second;
}

const Glyph& Checker::State::glyph_of(const Op& text) {
  auto it = cores.find(text.serial);
  if (it == cores.end()) {
    Region r{std::max(0, static_cast<int>(std::floor(text.bx0)) - 1),
             std::max(0, static_cast<int>(std::floor(text.by0)) - 1),
             std::min(static_cast<int>(kLogicalW), static_cast<int>(std::ceil(text.bx1)) + 1),
             std::min(static_cast<int>(kLogicalH), static_cast<int>(std::ceil(text.by1)) + 1)};
    Glyph g{r, r.empty() ? Bits() : ink_of({text}, r), {}};
    g.core = core_of(g.ink);
    it = cores.emplace(text.serial, std::move(g)).first;
  }
  return it->second;
}

bool Checker::State::hidden_between(const std::vector<Op>& ops, size_t a, size_t b) {
  const Op& text = ops[a];
  const Glyph& g = glyph_of(text);
  if (g.ink.v.empty()) return false;
  Bits cover(g.region.w(), g.region.h());
  for (size_t j = a + 1; j < b; ++j) {
    const Op& op = ops[j];
    if (op.measure || op.kind == OpKind::Text) continue;
    if (op.kind != OpKind::Flood && (!has_fill(op) || !overlaps(op, text))) continue;
    const Parts& p = parts_of(ops, text.serial, j, g.region);
    if (!p.fill.v.empty()) cover.merge(p.fill);
    if (!p.stroke.v.empty()) cover.merge(p.stroke);  // a filled shape's outline paints too
  }
  for (size_t i = 0; i < g.ink.size(); ++i)
    if (g.ink[i] && !cover[i]) return false;
  return true;
}

TextResult Checker::State::look(const std::vector<Op>& ops, size_t t,
                                const std::vector<size_t>& around) {
  TextResult res;
  const Op& text = ops[t];
  const int colour = platform::palette_value(text.colour);
  // Alone on the white background, a text in a colour that stands out on white has nothing to
  // meet (the most of a screen's texts): it is shown whole.
  if (around.empty() && platform::contrast_ratio(colour, 0xFFFFFF) >= kMinContrast)
    return {1, 1, {}};
  const Glyph& glyph = glyph_of(text);
  const Region& r = glyph.region;
  const Bits& core = glyph.core;
  res.core = core.count();
  if (res.core == 0) return res;

  std::vector<const Parts*> parts;
  for (size_t j : around) parts.push_back(&parts_of(ops, text.serial, j, r));
  // A box drawn later over all of the text's ink erases it, as the display list drops what a
  // box covers whole (but for the margin it keeps around italic letters).
  const Bits& ink = glyph.ink;
  for (size_t k = 0; k < around.size(); ++k) {
    if (around[k] < t || ops[around[k]].kind != OpKind::FilledBox) continue;
    const Bits& f = parts[k]->fill;
    bool all = !f.v.empty();
    for (size_t i = 0; all && i < ink.size(); ++i) all = !ink[i] || f[i];
    if (all) return {};
  }
  const size_t n = core.size();
  // Where each op's ink is hidden by the fills drawn after it (among those around the text).
  std::vector<Bits> hidden(around.size());
  Bits cover(r.w(), r.h());
  for (size_t k = around.size(); k-- > 0;) {
    if (around[k] < t) break;
    hidden[k] = cover;
    cover.merge(parts[k]->fill);
  }
  const Bits& gone = cover;  // the text's own ink under later fills

  std::vector<int> counts(around.size() * 3, 0);  // per op: fill, stroke or text; under
  std::vector<std::vector<Mark>> where(around.size() * 3);
  // Under the text with too little contrast: (op, colour, its fill) and where.
  std::map<std::tuple<uint64_t, int, bool>, std::vector<Mark>> low;
  std::map<int, double> contrasts;  // against each colour under the text
  for (size_t i = 0; i < n; ++i) {
    if (!core[i]) continue;
    const int x = static_cast<int>(i % core.w), y = static_cast<int>(i / core.w);
    bool seen = !gone[i];
    // Drawn after the text: the topmost ink that still shows.
    for (size_t k = around.size(); k-- > 0 && around[k] > t;) {
      const Parts& p = *parts[k];
      if (hidden[k][i]) continue;
      int form = p.fill[i] ? 0 : p.stroke[i] || p.text[i] ? 1 : -1;
      if (form < 0) continue;
      ++counts[k * 3 + form];
      where[k * 3 + form].push_back(r.pixel(x, y));
      seen = false;
      break;
    }
    if (gone[i]) continue;
    // Drawn before it: the topmost ink or paint it stands on (the white background where
    // there is none), a text there being text on text.
    int under = 0xFFFFFF;
    uint64_t culprit = 0;
    bool fill = false, text_under = false;
    for (size_t k = around.size(); k-- > 0;) {
      if (around[k] > t) continue;
      const Parts& p = *parts[k];
      const Op& op = ops[around[k]];
      if (p.text[i]) {
        ++counts[k * 3 + 2];
        where[k * 3 + 2].push_back(r.pixel(x, y));
        text_under = true;
      } else if (p.stroke[i]) {
        under = platform::palette_value(op.colour), culprit = op.serial;
      } else if (p.fill[i]) {
        under =
            op.kind == OpKind::Flood ? op.fill_value & 0xFFFFFF : platform::palette_value(op.fill);
        culprit = op.serial, fill = true;
      } else {
        continue;
      }
      break;
    }
    auto c = contrasts.find(under);
    if (c == contrasts.end())
      c = contrasts.emplace(under, platform::contrast_ratio(colour, under)).first;
    const double contrast = text_under ? 21 : c->second;
    if (contrast < kMinContrast) low[{culprit, under, fill}].push_back(r.pixel(x, y));
    if (contrast < kHiddenContrast) seen = false;
    res.shown += seen;
  }
  for (size_t k = 0; k < around.size(); ++k) {
    const Op& op = ops[around[k]];
    for (int f = 0; f < 3; ++f) {
      if (counts[k * 3 + f] < kMinPixels) continue;
      Form form = f == 2                    ? Form::TextUnder
                  : op.kind == OpKind::Text ? Form::TextOver
                  : f == 0                  ? Form::Covered
                                            : Form::Struck;
      res.hits.push_back({form, op.serial, 0, false, std::move(where[k * 3 + f])});
    }
  }
  for (auto& [key, marks] : low)
    if (static_cast<int>(marks.size()) >= kMinPixels)
      res.hits.push_back(
          {Form::Under, std::get<0>(key), std::get<1>(key), std::get<2>(key), std::move(marks)});
  return res;
}

// ---- the screen -----------------------------------------------------------------------------

namespace {

// The words for some characters of a line: the characters, the line when they are not all of it,
// where the line begins and the characters' colour.
std::string subject(const std::vector<Op>& ops, const Run& run, std::vector<size_t> chars) {
  std::sort(chars.begin(), chars.end());
  chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
  std::string hit;
  for (size_t i : chars) hit += ops[i].text;
  std::string s = "\"" + hit + "\"";
  if (hit != inked_text(ops, run)) s += " in \"" + shorten(run.text) + "\"";
  return s + " at " + at(ops[run.ops[0]]) + " colour " + std::to_string(ops[chars[0]].colour);
}

// The middle of a stroke's path: the points where it reaches furthest out.
std::vector<std::pair<double, double>> path_points(const Op& op) {
  std::vector<std::pair<double, double>> pts;
  const auto& p = op.p;
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Polyline:
    case OpKind::Polygon:
      for (size_t i = 0; i + 1 < p.size(); i += 2) pts.push_back({p[i], p[i + 1]});
      break;
    case OpKind::Box:
    case OpKind::FilledBox: pts = {{p[0], p[1]}, {p[2], p[3]}, {p[0], p[3]}, {p[2], p[1]}}; break;
    case OpKind::Arc:
    case OpKind::Sector: {
      bool whole = op.full;
      const double sweep = whole ? 1.0 : platform::arc_sweep(p[3], p[4], whole);
      const double a0 = 2 * M_PI * p[3], a1 = a0 + 2 * M_PI * (whole ? 1.0 : sweep);
      std::vector<double> angles{a0, a1};
      for (double a = std::ceil(a0 / (M_PI / 2)) * (M_PI / 2); a <= a1; a += M_PI / 2)
        angles.push_back(a);
      for (double a : angles) pts.push_back({p[0] + p[2] * std::cos(a), p[1] + p[2] * std::sin(a)});
      if (op.kind == OpKind::Sector && !whole) pts.push_back({p[0], p[1]});
      break;
    }
    default: break;
  }
  return pts;
}

std::string path_words(const Op& op) {
  const auto& p = op.p;
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Box:
    case OpKind::FilledBox:
      return op_words(op) + " from " + num(p[0]) + "," + num(p[1]) + " to " + num(p[2]) + "," +
             num(p[3]);
    case OpKind::Arc:
    case OpKind::Sector:
      return op_words(op) + " about " + num(p[0]) + "," + num(p[1]) + " radius " + num(p[2]);
    default: return op_words(op) + " from " + num(p[0]) + "," + num(p[1]);
  }
}

// The edges that a stretch from (x0, y0) to (x1, y1) runs past by more than the tolerance.
std::string edges_past(double x0, double y0, double x1, double y1) {
  std::string s;
  auto add = [&](bool past, const char* edge) {
    if (past) s += std::string(s.empty() ? "" : " and ") + edge;
  };
  add(y0 < -kOffTolerance, "top");
  add(x1 > kLogicalW + kOffTolerance, "right");
  add(y1 > kLogicalH + kOffTolerance, "bottom");
  add(x0 < -kOffTolerance, "left");
  return s.empty() ? s
                   : "past the " + s + (s.find(" and ") == std::string::npos ? " edge" : " edges");
}

// A filled box over the whole area: a background, whose outline lies outside by design.
bool whole_area(const Op& op) {
  return op.kind == OpKind::FilledBox && std::min(op.p[0], op.p[2]) <= 0 &&
         std::min(op.p[1], op.p[3]) <= 0 && std::max(op.p[0], op.p[2]) >= kLogicalW &&
         std::max(op.p[1], op.p[3]) >= kLogicalH;
}

// Where a text's ink reaches past the area: the text is moved inside it, drawn, and its ink's
// extent moved back.
std::string text_past(const Op& op) {
  if (op.bx1 - op.bx0 > kLogicalW - 4 || op.by1 - op.by0 > kLogicalH - 4) return "";
  if (op.bx0 >= 0 && op.by0 >= 0 && op.bx1 <= kLogicalW && op.by1 <= kLogicalH) return "";
  const float dx = op.bx0 < 0 ? 2 - op.bx0 : op.bx1 > kLogicalW ? kLogicalW - 2 - op.bx1 : 0;
  const float dy = op.by0 < 0 ? 2 - op.by0 : op.by1 > kLogicalH ? kLogicalH - 2 - op.by1 : 0;
  Op moved = op;
  moved.p[0] += dx;
  moved.p[1] += dy;
  platform::compute_bounds(moved);
  const Region r{
      static_cast<int>(std::floor(moved.bx0)) - 1, static_cast<int>(std::floor(moved.by0)) - 1,
      static_cast<int>(std::ceil(moved.bx1)) + 1, static_cast<int>(std::ceil(moved.by1)) + 1};
  const Bits ink = ink_of({moved}, r);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (int y = 0; y < ink.h; ++y)
    for (int x = 0; x < ink.w; ++x)
      if (ink[static_cast<size_t>(y) * ink.w + x]) {
        const Mark m = r.pixel(x, y);
        x0 = std::min<double>(x0, m.x0 - dx), x1 = std::max<double>(x1, m.x1 - dx);
        y0 = std::min<double>(y0, m.y0 - dy), y1 = std::max<double>(y1, m.y1 - dy);
      }
  return x1 < x0 ? "" : edges_past(x0, y0, x1, y1);
}

}  // namespace

std::vector<Finding> Checker::check(const std::vector<Op>& ops, const std::vector<Op>& unkept) {
  State& st = *s_;
  std::vector<int> run_of;
  const std::vector<Run> runs = runs_of(ops, run_of);
  std::map<uint64_t, size_t> index;
  for (size_t i = 0; i < ops.size(); ++i) index[ops[i].serial] = i;

  std::map<std::pair<Kind, std::string>, Finding> found;
  auto add = [&](Kind kind, const std::string& what, std::vector<Mark> ink,
                 std::vector<Mark> of) -> Finding& {
    Finding& f = found[{kind, what}];
    f.kind = kind;
    f.what = what;
    f.ink.insert(f.ink.end(), ink.begin(), ink.end());
    f.of.insert(f.of.end(), of.begin(), of.end());
    return f;
  };

  // Each text against the ops whose boxes overlap it.
  std::vector<const TextResult*> result(ops.size(), nullptr);
  std::vector<size_t> drawn;
  for (size_t j = 0; j < ops.size(); ++j)
    if (!ops[j].measure && !(ops[j].kind == OpKind::Text && blank(ops[j]))) drawn.push_back(j);
  // A text that is drawn again in the same place is looked at in its last pass alone.
  std::vector<std::string> keys(ops.size());
  std::map<std::string, std::vector<size_t>> copies;  // the passes of each text, in order
  std::vector<bool> passed(ops.size(), false);
  for (size_t i : drawn) {
    if (ops[i].kind != OpKind::Text) continue;
    keys[i] = pass_key(ops[i]);
    auto& c = copies[keys[i]];
    if (!c.empty()) passed[c.back()] = true;
    c.push_back(i);
  }
  for (size_t t : drawn) {
    const Op& text = ops[t];
    if (text.kind != OpKind::Text || passed[t]) continue;
    std::vector<size_t> around;
    std::vector<uint64_t> key{text.serial};
    for (size_t j : drawn) {
      const Op& op = ops[j];
      if (j == t || (op.kind != OpKind::Flood && !overlaps(op, text))) continue;
      if (op.kind == OpKind::Text && (run_of[j] == run_of[t] || keys[j] == keys[t])) continue;
      around.push_back(j);
      key.push_back(op.serial);
    }
    auto it = st.texts.find(key);
    if (it == st.texts.end()) it = st.texts.emplace(key, st.look(ops, t, around)).first;
    result[t] = &it->second;
  }

  // What struck, covered or stands under each line, and the lines on lines.
  struct Group {
    std::vector<size_t> chars, others;
    std::vector<Mark> ink;
    bool covered = false;  // a fill over the text, not only an outline through it
  };
  // By run, under (or after), op, the colour under and whether it is a fill.
  std::map<std::tuple<int, bool, uint64_t, int, bool>, Group> struck;
  std::map<std::pair<int, int>, Group> pairs;  // earlier run, later run
  for (size_t t : drawn) {
    if (!result[t]) continue;
    for (const Hit& h : result[t]->hits) {
      const size_t o = h.other ? index.at(h.other) : 0;
      Group* g;
      if (h.form == Form::TextOver || h.form == Form::TextUnder) {
        const bool over = h.form == Form::TextOver;
        g = &pairs[over ? std::make_pair(run_of[t], run_of[o])
                        : std::make_pair(run_of[o], run_of[t])];
        g->chars.push_back(over ? t : o);
        g->others.push_back(over ? o : t);
      } else {
        g = &struck[{run_of[t], h.form == Form::Under, h.other, h.value, h.fill}];
        g->covered = g->covered || h.form == Form::Covered;
        g->chars.push_back(t);
        if (h.other) g->others.push_back(o);
      }
      g->ink.insert(g->ink.end(), h.where.begin(), h.where.end());
    }
  }
  for (auto& [k, g] : struck) {
    const auto [run, under, other, value, fill] = k;
    const Op* op = other ? &ops[index.at(other)] : nullptr;
    std::string what = subject(ops, runs[static_cast<size_t>(run)], g.chars) + ", ";
    const std::string outline = op && has_fill(*op) && !one_colour(*op) ? "the outline of " : "";
    if (!under && g.covered) {
      what += "covered by " + op_words(*op);
    } else if (!under) {
      what += "struck by " + outline + op_words(*op);
    } else {
      const int colour = platform::palette_value(ops[g.chars[0]].colour);
      const std::string r = " (" + ratio(platform::contrast_ratio(colour, value)) + ")";
      what += !op    ? "on the white background" + r
              : fill ? "on the fill of " + op_words(*op) + r
                     : "on " + outline + op_words(*op) + r;
    }
    std::vector<Mark> of{box_of(ops[g.chars[0]])};
    if (op && op->kind != OpKind::Flood) of.push_back(box_of(*op));
    add(Kind::StruckOrCovered, what, std::move(g.ink), std::move(of));
  }
  for (auto& [k, g] : pairs) {
    const std::string what = subject(ops, runs[static_cast<size_t>(k.first)], g.chars) +
                             ", overlapped by " +
                             subject(ops, runs[static_cast<size_t>(k.second)], g.others);
    add(Kind::TextOnText, what, std::move(g.ink),
        {box_of(ops[g.chars[0]]), box_of(ops[g.others[0]])});
  }

  // The same text in the same place twice or more: the run of its first pass, and how many.
  // What darkens is the passes that still show: a pass that the filled shapes drawn after it
  // (its erase, or a figure drawn over it) hide whole is not seen under the others.
  std::map<int, std::pair<std::vector<size_t>, int>> over;
  for (const auto& [key, c] : copies) {
    if (c.size() < 2) continue;
    std::vector<size_t> seen;
    for (size_t i : c)
      if (!st.hidden_between(ops, i, ops.size())) seen.push_back(i);
    if (seen.size() < 2) continue;
    auto& g = over[run_of[seen[0]]];
    g.first.push_back(seen[0]);
    g.second = std::max(g.second, static_cast<int>(seen.size()));
  }
  for (auto& [run, g] : over) {
    std::vector<Mark> of;
    for (size_t i : g.first) of.push_back(box_of(ops[i]));
    Finding& f = add(Kind::OverItself,
                     subject(ops, runs[static_cast<size_t>(run)], g.first) + ", drawn over itself",
                     {}, std::move(of));
    f.passes = std::max(f.passes, g.second);
  }

  // Past the edges of the area.
  auto off = [&](const Op& op, bool kept, size_t i) {
    // A filled shape outlined in its own fill colour has no line of its own to run off.
    if (op.measure || op.kind == OpKind::Flood || whole_area(op) || is_dot(op) || one_colour(op))
      return;
    if (op.kind == OpKind::Text) {
      if (blank(op)) return;
      const std::string past = text_past(op);
      if (past.empty()) return;
      const std::string who =
          kept ? subject(ops, runs[static_cast<size_t>(run_of[i])], {i})
               : "\"" + op.text + "\" at " + at(op) + " colour " + std::to_string(op.colour);
      add(Kind::OffScreen, who + ", " + past, {},
          kept ? std::vector<Mark>{box_of(op)} : std::vector<Mark>{});
      return;
    }
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (auto [x, y] : path_points(op)) {
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    const std::string past = x1 < x0 ? "" : edges_past(x0, y0, x1, y1);
    if (past.empty()) return;
    add(Kind::OffScreen, path_words(op) + ", " + past, {},
        kept ? std::vector<Mark>{box_of(op)} : std::vector<Mark>{});
  };
  for (size_t i = 0; i < ops.size(); ++i) off(ops[i], true, i);
  for (const Op& op : unkept) off(op, false, 0);

  // The labels that a text names, each shown in at least one copy.
  std::map<std::string, std::string> named;  // label, the first line that names it
  std::map<std::string, std::vector<int>> labels;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string text = inked_text(ops, runs[r]);
    if (is_label(text)) {
      labels[text].push_back(static_cast<int>(r));
      continue;
    }
    for (const std::string& n : names_in(text)) named.emplace(n, runs[r].text);
  }
  for (const auto& [label, copies] : labels) {
    auto by = named.find(label);
    if (by == named.end()) continue;
    // Shown when half of the core of one copy (its last pass) can be seen; else the words
    // name the first copy, and what hides the most of it.
    bool shown = false;
    const Run* first = nullptr;
    std::map<uint64_t, size_t> cause;
    for (int r : copies) {
      int core = 0, seen = 0;
      const Run& run = runs[static_cast<size_t>(r)];
      for (size_t i : run.ops)
        if (result[i]) core += result[i]->core, seen += result[i]->shown;
      if (core == 0) continue;
      shown = shown || 2 * seen >= core;
      if (first) continue;
      first = &run;
      for (size_t i : run.ops)
        if (result[i])
          for (const Hit& h : result[i]->hits)
            cause[h.form == Form::Under ? 0 : h.other] += h.where.size();
    }
    if (shown || !first) continue;
    auto worst = std::max_element(cause.begin(), cause.end(),
                                  [](const auto& a, const auto& b) { return a.second < b.second; });
    std::string what =
        subject(ops, *first, first->ops) + ", named by \"" + shorten(by->second) + "\"";
    if (worst != cause.end())
      what += worst->first ? ", hidden by " + op_words(ops[index.at(worst->first)])
                           : ", on too little contrast";
    std::vector<Mark> of;
    for (size_t i : first->ops) of.push_back(box_of(ops[i]));
    add(Kind::NotShown, what, {}, std::move(of));
  }

  // Forget what belongs to texts no longer on the screen.
  std::set<uint64_t> alive;
  for (const Op& op : ops) alive.insert(op.serial);
  std::erase_if(st.texts, [&](const auto& e) { return !alive.count(e.first[0]); });
  std::erase_if(st.parts, [&](const auto& e) { return !alive.count(e.first.first); });
  std::erase_if(st.cores, [&](const auto& e) { return !alive.count(e.first); });
  std::erase_if(st.floods, [&](const auto& e) { return !alive.count(e.first); });

  std::vector<Finding> out;
  for (auto& [k, f] : found) out.push_back(std::move(f));
  return out;
}

}  // namespace legibility
