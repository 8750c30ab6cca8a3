// Lesson 2: the distance between two points on the panel (item ③), the notation of angles and
// the intersection point (item ④), and the two angles of question 2 read off the protractor
// (item ⑤).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/palette.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;
using platform::palette_value;

namespace {

harness::Run item(const char* n, int keys) {
  return harness::run_program(programs::lines_moves,
                              std::string("2{enter}") + n + "{enter}" + std::string(keys, 'k'));
}

bool near(float a, float b, float tol = 0.01f) { return std::fabs(a - b) <= tol; }

const Op* line_op(const std::vector<Op>& ops, int colour, float x1, float y1, float x2, float y2,
                  float tol = 0.01f) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Line && op.colour == colour && near(op.p[0], x1, tol) &&
        near(op.p[1], y1, tol) && near(op.p[2], x2, tol) && near(op.p[3], y2, tol))
      return &op;
  return nullptr;
}

// The filled angle marks (sectors that are not whole discs) about (x, y).
std::vector<const Op*> sectors_at(const std::vector<Op>& ops, float x, float y) {
  std::vector<const Op*> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Sector && !op.full && near(op.p[0], x) && near(op.p[1], y))
      out.push_back(&op);
  return out;
}

// The dots of the protractors: whole discs of radius 3 in colour 0 or 4 in colour 3.
int scale_dots(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Sector && op.full &&
         ((op.p[2] == 3 && op.colour == 0) || (op.p[2] == 4 && op.colour == 3));
  return n;
}

constexpr float kPi = 3.14159f;

}  // namespace

// ---- item ③ ------------------------------------------------------------------------------

TEST(Lesson2Distance, TheEraseRemovesRowThreeOnly) {
  item("3", 1);  // at the wait of the second step
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(s, 0, 380, 660, 910), 1);
  // row ③ is gone: its mark, ray, dots, letters and name
  EXPECT_EQ(char_at(s, "③", 40, 405), nullptr);
  EXPECT_EQ(line_text(s, 380, 0, 660), "");
  EXPECT_EQ(line_text(s, 405, 0, 660), "");
  EXPECT_EQ(line_op(s, 0, 180, 430, 500, 430), nullptr);
  EXPECT_FALSE(has_dot(s, 180, 430, 6, 3));
  EXPECT_EQ(harness::pixel_at(300, 430), palette_value(15));
  EXPECT_EQ(harness::pixel_at(180, 430), palette_value(15));
  EXPECT_EQ(harness::pixel_at(540, 415), palette_value(15));
  // rows ① and ② and the three words stay
  EXPECT_NE(line_op(s, 0, 100, 280, 500, 280), nullptr);
  EXPECT_NE(line_op(s, 0, 180, 355, 420, 355), nullptr);
  EXPECT_EQ(harness::pixel_at(300, 355), palette_value(0));
  EXPECT_EQ(harness::pixel_at(420, 359), palette_value(3)) << "the dot at B of row ②";
  EXPECT_NE(char_at(s, "②", 40, 330), nullptr);
  EXPECT_EQ(line_text(s, 330, 490, 660, 3), "線分AB");
  EXPECT_EQ(line_text(s, 80, 0, 660), "直線…まっすぐに限りなくのびている線");
  EXPECT_EQ(line_text(s, 130, 0, 660), "線分…直線の一部分で、両端のあるもの");
  EXPECT_EQ(line_text(s, 180, 0, 660), "半直線…線分の一方だけをのばしたもの");
  EXPECT_EQ(line_text(s, 80, 670, 1440, 3), "2点ABの間の距離");
  EXPECT_NE(char_at(s, "2", 680, 80), nullptr);
}

TEST(Lesson2Distance, DottedArcsUnderTheSegmentsAndRowThreeAsCD) {
  auto r = item("3", 6);
  const auto& s = harness::screen();
  // the texts at the right; the italic c stands 22 higher
  EXPECT_EQ(line_text(s, 80, 670, 1440), "2点ABの間の距離…線分ABの長さ");
  EXPECT_EQ(line_text(s, 130, 670, 1440, -1, 23), "線分ABの長さが5cm");
  EXPECT_NE(char_at(s, "線", 680 + 27, 130), nullptr) << "after the leading blank";
  EXPECT_EQ(line_text(s, 180, 670, 1440, 3, 23), "AB=5cm");
  EXPECT_EQ(line_text(s, 230, 670, 1440, 0), "線分ABと線分CDの長さが等しい");
  EXPECT_EQ(line_text(s, 280, 670, 1440, 3), "AB=CD");
  // row ③ drawn again as the segment CD
  EXPECT_EQ(line_text(s, 405, 490, 660, 3), "線分CD");
  EXPECT_NE(char_at(s, "線", 500, 405), nullptr);
  EXPECT_NE(line_op(s, 0, 180, 430, 420, 430), nullptr);
  EXPECT_TRUE(has_dot(s, 180, 430, 6, 3));
  EXPECT_TRUE(has_dot(s, 420, 430, 6, 3));
  EXPECT_NE(char_at(s, "C", 166, 380), nullptr);
  EXPECT_NE(char_at(s, "D", 406, 380), nullptr);
  EXPECT_EQ(char_at(s, "③", 40, 405), nullptr);
  // the arcs: one dot every 8 degrees from A, under the segment, 15 deep in the middle; the
  // arc under AB twice (colour 3), under CD once (colour 7)
  int ab = 0, cd = 0;
  float ab_low = 0, cd_low = 0;
  for (const Op& op : r.ops()) {
    if (!(op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f)) continue;
    EXPECT_GE(op.p[0], 179.9f);
    EXPECT_LE(op.p[0], 420.1f);
    if (op.colour == 3) {
      ++ab;
      EXPECT_GE(op.p[1], 354.99f);
      ab_low = std::max(ab_low, op.p[1]);
    } else if (op.colour == 7) {
      ++cd;
      EXPECT_GE(op.p[1], 429.99f);
      cd_low = std::max(cd_low, op.p[1]);
    }
  }
  EXPECT_EQ(ab, 2 * 23);
  EXPECT_EQ(cd, 23);
  EXPECT_NEAR(ab_low, 370, 0.1);
  EXPECT_NEAR(cd_low, 445, 0.1);
  // the labels "5cm": the first under AB in colour 3, the second under CD in colour 7
  int fives = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Text && !op.measure && op.text == "5" && op.p[0] < 660) {
      ++fives;
      EXPECT_GT(op.p[0], 250);
      EXPECT_LT(op.p[0], 300);
      EXPECT_EQ(op.colour, op.p[1] > 420 ? 7 : 3);
      EXPECT_GT(op.p[1], op.colour == 7 ? 445 : 370) << "under the arc";
    }
  EXPECT_EQ(fives, 2);
}

TEST(Lesson2Distance, TheSecondArcOverABAddsOnlyTheLabel) {
  auto before = item("3", 2);
  auto after = item("3", 3);
  auto dots = [](const harness::Run& r) {
    std::vector<std::vector<float>> out;
    for (const Op& op : r.ops())
      if (op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f) out.push_back(op.p);
    return out;
  };
  auto once = dots(before), twice = dots(after);
  ASSERT_EQ(once.size(), 23u);
  ASSERT_EQ(twice.size(), 46u);
  EXPECT_EQ(std::vector(twice.begin() + 23, twice.end()), once);
  auto labels = [](const harness::Run& r) {
    int n = 0;
    for (const Op& op : r.ops())
      n += op.kind == OpKind::Text && !op.measure && op.text == "5" && op.p[0] < 660 &&
           op.p[1] > 370 && op.p[1] < 420;
    return n;
  };
  EXPECT_EQ(labels(before), 0);
  EXPECT_EQ(labels(after), 1);
}

// ---- item ④ ------------------------------------------------------------------------------

TEST(Lesson2Angles, AngleABCAndItsMarks) {
  item("4", 5);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 700, 5), "<角の表し方>");
  EXPECT_NE(char_at(s, "<", 78, 30), nullptr);
  EXPECT_TRUE(char_near(s, "図", 880, 60, 7));
  EXPECT_NE(line_op(s, 0, 1050, 60, 850, 260), nullptr);
  EXPECT_NE(line_op(s, 0, 850, 260, 1100, 260), nullptr);
  EXPECT_TRUE(char_near(s, "A", 1058, 30, 3));
  EXPECT_TRUE(char_near(s, "B", 820, 240, 3));
  EXPECT_TRUE(char_near(s, "C", 1108, 235, 3));
  EXPECT_EQ(line_text(s, 80, 0, 700), "①図1のような角を角ABCといい、");
  EXPECT_NE(char_at(s, "①", 40, 80), nullptr);
  EXPECT_EQ(line_text(s, 130, 0, 700), "∠ABCと表す。");
  EXPECT_NE(char_at(s, "∠", 78, 130), nullptr);
  EXPECT_EQ(line_text(s, 130, 0, 700, 3), "∠ABC");
  EXPECT_EQ(line_text(s, 180, 0, 700), "②∠ABCを∠Bや∠bと表すこともある。");
  EXPECT_EQ(line_text(s, 180, 0, 700, 3), "∠B∠b");
  EXPECT_EQ(line_text(s, 230, 0, 700), "③∠ABC=45°と大きさを表すこともある。");
  EXPECT_EQ(line_text(s, 230, 0, 700, 3), "∠ABC=45°");
  // both marks stay: the 45-degree sweep from BC to BA, radius 30 under radius 60
  auto marks = sectors_at(s, 850, 260);
  ASSERT_EQ(marks.size(), 2u);
  for (const Op* m : marks) {
    EXPECT_EQ(m->colour, 0);
    EXPECT_EQ(m->fill, 3);
    EXPECT_NEAR(m->p[3], 0.875, 1e-4);
    EXPECT_NEAR(std::fmod(m->p[4], 1.0f), 0, 1e-4);
  }
  EXPECT_EQ(marks[0]->p[2], 30);
  EXPECT_EQ(marks[1]->p[2], 60);
  // the labels "b" and "45°" in colour 3, right of the bisector's point
  bool b = false, deg = false;
  for (const Op& op : s) {
    if (op.kind != OpKind::Text || op.measure || op.colour != 3) continue;
    b |= op.text == "b" && op.p[0] > 880 && op.p[0] < 900 && op.p[1] > 200 && op.p[1] < 240;
    deg |= op.text == "4" && op.p[0] > 850 + 60 * std::cos(kPi / 8) &&
           op.p[1] < 260 - 60 * std::sin(kPi / 8);
  }
  EXPECT_TRUE(b);
  EXPECT_TRUE(deg) << "45° beyond the larger arc";
}

// The sector of radius 60 covers the whole of the name "b" of the first mark: the name stands
// on it again, drawn after it, wholly on the sector and its border, in a colour that shows on
// both, and nothing drawn later comes over it.
TEST(Lesson2Angles, TheNameBShowsOnTheLargerSector) {
  auto r = item("4", 5);
  const auto ops = r.ops();
  size_t large = ops.size(), name = ops.size();
  for (size_t i = 0; i < ops.size(); ++i) {
    const Op& op = ops[i];
    if (op.kind == OpKind::Sector && near(op.p[0], 850) && near(op.p[1], 260) && op.p[2] == 60)
      large = i;
    if (op.kind == OpKind::Text && !op.measure && op.text == "b" && op.p[0] > 800) name = i;
  }
  ASSERT_LT(large, ops.size());
  ASSERT_LT(name, ops.size());
  ASSERT_GT(name, large) << "the name is drawn before the larger sector, which covers it";
  Op shape = ops[name];
  shape.colour = 0;  // the glyph's footprint, whatever its colour
  const auto ink = harness::ink_of({shape});
  ASSERT_FALSE(ink.empty());
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& p : ink) {
    // on the sector out to the outer edge of its border (pen 5), between BC and BA
    EXPECT_LE(std::hypot(p.x - 850, p.y - 260), 62.5f) << p.x << "," << p.y;
    EXPECT_LE(p.y, 262.5f) << p.x << "," << p.y;
    EXPECT_GE(p.x - 850, 260 - p.y - 2.5f * std::sqrt(2.0f)) << p.x << "," << p.y;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const int colour = ops[name].colour;
  for (int under : {3, 0})  // the fill and the border
    EXPECT_GE(platform::contrast_ratio(palette_value(colour), palette_value(under)), 3) << under;
  for (size_t i = name + 1; i < ops.size(); ++i) {
    const Op& op = ops[i];
    if (op.measure) continue;
    EXPECT_TRUE(op.bx1 < x0 || op.bx0 > x1 || op.by1 < y0 || op.by0 > y1)
        << op.kind_name() << " " << op.text << " drawn over the name";
  }
}

TEST(Lesson2Angles, TheIntersectionO) {
  item("4", 3);  // figure 2 drawn, the texts about it not yet
  EXPECT_EQ(line_text(harness::screen(), 360, 0, 700), "");
  item("4", 5);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 310, 0, 700, 5), "<交点>");
  EXPECT_NE(char_at(s, "<", 78, 310), nullptr);
  EXPECT_TRUE(char_near(s, "図", 880, 330, 7));
  const Op* de = line_op(s, 0, 850, 380, 1150, 580);
  const Op* fg = line_op(s, 0, 850, 580, 1150, 380);
  ASSERT_NE(de, nullptr);
  ASSERT_NE(fg, nullptr);
  EXPECT_TRUE(char_near(s, "D", 820, 350, 3));
  EXPECT_TRUE(char_near(s, "E", 1158, 555, 3));
  EXPECT_TRUE(char_near(s, "F", 820, 550, 3));
  EXPECT_TRUE(char_near(s, "G", 1158, 355, 3));
  // O where the lines cross, (1000, 480): its letter at (986, 492), no dot
  EXPECT_LT(off_line(1000, 480, 850, 380, 1150, 580), 1e-3);
  EXPECT_LT(off_line(1000, 480, 850, 580, 1150, 380), 1e-3);
  EXPECT_TRUE(char_near(s, "O", 986, 492, 5));
  for (const Op& op : s) {
    if (op.kind == OpKind::Sector) {
      EXPECT_FALSE(std::hypot(op.p[0] - 1000, op.p[1] - 480) < 20) << "a dot at O";
    }
  }
  EXPECT_EQ(line_text(s, 360, 0, 700), "図1の点Bや図2の点Oのように");
  EXPECT_EQ(line_text(s, 360, 0, 700, 3), "点B点O");
  EXPECT_EQ(line_text(s, 410, 0, 700), "2つの線が交わる点を交点という。");
  EXPECT_EQ(line_text(s, 410, 0, 700, 3), "交点");
  EXPECT_NE(char_at(s, "教", 40, 480), nullptr);
}

// ---- item ⑤ ------------------------------------------------------------------------------

TEST(Lesson2Protractor, TheFiguresOfQuestionTwo) {
  item("5", 0);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 700, 3), "問2解答");
  EXPECT_EQ(scale_dots(s), 0) << "no protractor before the keys";
  // (1): the straight line AB and the ray CD at 115 degrees
  EXPECT_TRUE(char_near(s, "(", 80, 100, 7));
  EXPECT_NE(line_op(s, 0, 80, 500, 640, 500), nullptr);
  const float dx = 360 + 280 * std::cos(115 * kPi / 180),
              dy = 500 - 280 * std::sin(115 * kPi / 180);
  EXPECT_NEAR(dx, 241.67, 0.01);
  EXPECT_NEAR(dy, 246.23, 0.01);
  EXPECT_NE(line_op(s, 0, dx, dy, 360, 500, 0.02f), nullptr);
  EXPECT_TRUE(char_near(s, "A", 80, 510, 0));
  EXPECT_TRUE(char_near(s, "B", 613, 510, 0));
  EXPECT_TRUE(char_near(s, "C", 346, 510, 0));
  EXPECT_TRUE(char_near(s, "D", dx - 30, dy, 0, 0.02f));
  auto c = sectors_at(s, 360, 500);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0]->p[2], 50);
  EXPECT_EQ(c[0]->fill, 13);
  EXPECT_EQ(c[0]->colour, 0);
  EXPECT_NEAR(c[0]->p[3], 1 - 180.f / 360, 1e-4) << "from CD ...";
  EXPECT_NEAR(c[0]->p[4], 1 - 115.f / 360, 1e-4) << "... counter-clockwise to CA";
  // (2): PQ and RS crossing at O (960, 360)
  EXPECT_TRUE(char_near(s, "(", 680, 100, 7));
  auto at = [](float deg, float r = 280) {
    return std::pair{960 + r * std::cos(deg * kPi / 180), 360 - r * std::sin(deg * kPi / 180)};
  };
  auto [px, py] = at(155);
  auto [qx, qy] = at(-25);
  auto [rx, ry] = at(205);
  auto [sx, sy] = at(25);
  EXPECT_NEAR(px, 706.23, 0.01);
  EXPECT_NEAR(py, 241.67, 0.01);
  EXPECT_NE(line_op(s, 0, px, py, qx, qy, 0.02f), nullptr);
  EXPECT_NE(line_op(s, 0, rx, ry, sx, sy, 0.02f), nullptr);
  EXPECT_TRUE(char_near(s, "P", px, py - 50, 0, 0.02f));
  EXPECT_TRUE(char_near(s, "Q", qx - 20, qy, 0, 0.02f));
  EXPECT_TRUE(char_near(s, "R", rx, ry, 0, 0.02f));
  EXPECT_TRUE(char_near(s, "S", sx - 14, sy - 50, 0, 0.02f));
  EXPECT_TRUE(char_near(s, "O", 946, 372, 0));
  auto o = sectors_at(s, 960, 360);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0]->p[2], 40);
  EXPECT_EQ(o[0]->fill, 13);
  EXPECT_NEAR(o[0]->p[3], 1 - 155.f / 360, 1e-4);
  EXPECT_NEAR(o[0]->p[4], 1 - 25.f / 360, 1e-4);
}

TEST(Lesson2Protractor, EachAngleReadOffItsProtractor) {
  EXPECT_EQ(scale_dots(item("5", 1).ops()), 0);
  EXPECT_EQ(scale_dots(item("5", 2).ops()), 37);
  EXPECT_EQ(scale_dots(item("5", 4).ops()), 37);
  EXPECT_EQ(scale_dots(item("5", 5).ops()), 74);
  item("5", 6);
  const auto& s = harness::screen();
  // the answers beside the titles: 20 after "(1)" and "(2)", each three characters of 27
  EXPECT_EQ(line_text(s, 100, 170, 680, 5), "∠DCA(∠ACD)");
  EXPECT_NE(char_at(s, "∠", 80 + 81 + 20, 100), nullptr);
  EXPECT_EQ(line_text(s, 150, 170, 680, 5), "65°");
  EXPECT_NE(char_at(s, "6", 181, 150), nullptr);
  // (2)'s scale reaches up to its name's line: the name 2 higher, the size 30 to the left
  EXPECT_EQ(line_text(s, 98, 770, 1440, 5), "∠POS(∠SOP)");
  EXPECT_NE(char_at(s, "∠", 680 + 81 + 20, 98), nullptr);
  EXPECT_EQ(line_text(s, 150, 740, 1440, 5), "130°");
  EXPECT_NE(char_at(s, "1", 751, 150), nullptr);
  // (1): the scale over the top from CA; the ray CD through its 65-degree dot
  EXPECT_NE(line_op(s, 7, 150, 500, 570, 500), nullptr) << "the base diameter over AB";
  EXPECT_NE(line_op(s, 7, 360, 500, 360, 290), nullptr) << "the 90-degree mark straight above C";
  EXPECT_TRUE(has_dot(s, 360, 290, 4, 3, 0.02f));
  const float mx = 360 + 210 * std::cos(115 * kPi / 180),
              my = 500 - 210 * std::sin(115 * kPi / 180);
  EXPECT_TRUE(has_dot(s, mx, my, 3, 0, 0.02f));
  EXPECT_LT(off_line(mx, my, 360, 500, 360 + 280 * std::cos(115 * kPi / 180),
                     500 - 280 * std::sin(115 * kPi / 180)),
            0.02f);
  // (2): the scale from OP clockwise to OQ; S on its 27th dot, a small one
  EXPECT_NE(line_op(s, 7, 769.68f, 271.25f, 1150.32f, 448.75f, 0.02f), nullptr);
  EXPECT_NE(line_op(s, 7, 960, 360, 1048.75f, 169.68f, 0.02f), nullptr);
  EXPECT_TRUE(has_dot(s, 960 + 210 * std::cos(25 * kPi / 180), 360 - 210 * std::sin(25 * kPi / 180),
                      3, 0, 0.02f));
  // the labels "90" at both marks
  int nineties = 0;
  for (const Op& op : s)
    nineties += op.kind == OpKind::Text && !op.measure && op.text == "9" && op.colour == 3;
  EXPECT_EQ(nineties, 2);
}

// The texts of (2) keep off its protractor: the name and the size off the dots of the scale,
// and the "90" off the radius to its mark (35 to the left of its place inside the scale).
TEST(Lesson2Protractor, TheTextsOfTwoKeepOffItsProtractor) {
  item("5", 6);
  const auto& s = harness::screen();
  std::vector<Op> texts, ninety, dots, radius;
  for (const Op& op : s) {
    if (op.measure) continue;
    if (op.kind == OpKind::Text && op.colour == 5 && op.p[0] > 700) texts.push_back(op);
    if (op.kind == OpKind::Text && op.colour == 3 && op.p[0] > 900) ninety.push_back(op);
    if (op.p[0] > 700 && scale_dots({op})) dots.push_back(op);
  }
  const Op* r = line_op(s, 7, 960, 360, 1048.75f, 169.68f, 0.02f);
  ASSERT_NE(r, nullptr);
  radius.push_back(*r);
  ASSERT_EQ(ninety.size(), 2u);
  EXPECT_NEAR(ninety[0].p[0], 1006 - 35, 1) << "the 9 of 90";
  EXPECT_EQ(dots.size(), 37u);
  auto pixels = [](const std::vector<Op>& ops) {
    std::set<std::pair<int, int>> out;
    for (const auto& p : harness::ink_of(ops))
      out.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    return out;
  };
  auto shared = [&](const std::vector<Op>& a, const std::vector<Op>& b) {
    const auto pa = pixels(a), pb = pixels(b);
    int n = 0;
    for (const auto& p : pa) n += pb.count(p) > 0;
    return n;
  };
  EXPECT_EQ(shared(texts, dots), 0);
  EXPECT_EQ(shared(ninety, radius), 0);
}
