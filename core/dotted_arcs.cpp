// Dotted arcs and fold paths: a half-ellipse standing on a chord AB, turned into AB's
// direction. The un-turned figure is Q(phi) = (A.x + RR + RR cos phi, A.y - TAKASA sin phi),
// RR half the chord: phi = 180 is A, 360 (or 0) the point that the turning carries onto B,
// 180..360 the right-hand side of the way from A to B on the screen, 0..180 the left.
#include <cmath>

#include "core/core.h"
#include "core/figure_vars.h"

namespace cw {

CW_NUM(RR);
CW_NUM(D1);
CW_NUM(D2);
CW_NUM(ZX11);
CW_NUM(ZY11);
CW_NUM(ZX12);
CW_NUM(ZY12);

namespace {

// Q(phi) for phi in degrees into ZX3, ZY3, then turned about A = (ZX11, ZY11) by H, the
// direction of B seen from A, into CX, CY. The direction calls read ZX0..ZY1, so they are set
// here; R is Q's distance from A.
void turned_point(float phi) {
  float rad = phi * PI / 180;
  ZX3 = ZX11 + RR + RR * std::cos(rad);
  ZY3 = ZY11 - TAKASA * std::sin(rad);
  ZX0 = ZX11;
  ZY0 = ZY11;
  ZX1 = ZX3;
  ZY1 = ZY3;
  segment_direction();  // HHP: the direction of Q seen from A
  R = std::sqrt((ZX3 - ZX11) * (ZX3 - ZX11) + (ZY3 - ZY11) * (ZY3 - ZY11));
  CX = ZX11 + R * std::cos(H + HHP);
  CY = ZY11 - R * std::sin(H + HHP);
}

// Keeps A and B, works out RR and H (the direction of B from A); false when A = B.
bool set_chord() {
  ZX11 = ZX0;
  ZY11 = ZY0;
  ZX12 = ZX1;
  ZY12 = ZY1;
  RR = std::sqrt((ZX12 - ZX11) * (ZX12 - ZX11) + (ZY12 - ZY11) * (ZY12 - ZY11)) / 2;
  segment_direction();
  H = HHP;
  return RR != 0;
}

}  // namespace

void draw_dotted_arc() {
  // A height strictly between 0 and 16 counts in 16-unit steps; a negative one is a height in
  // units on the same side.
  if (TAKASA > 0 && TAKASA < 16) TAKASA = TAKASA * 16;
  else if (TAKASA < 0) TAKASA = -TAKASA;
  bool chord = set_chord();
  if (HOUKOU > 0) {
    D1 = 180;
    D2 = NAKA > 0 ? 180 + NAKA : 360;
  } else {
    D1 = 0;
    D2 = NAKA > 0 ? NAKA : 180;
  }
  // One dot every HABA degrees, the first always. A step that does not advance ends the row
  // after that first dot. Coincident ends have no arc: no dot, no label.
  float phi = D1;
  II = phi;
  if (chord) {
    do {
      turned_point(phi);
      rt_circle(CX, CY, 0.5f, palette(CCC2), 0, 0, kFilled);
      if (!(HABA > 0)) break;
      phi = phi + HABA;
      II = phi;
    } while (phi <= D2);
    turned_point((D1 + D2) / 2);  // M, the middle of the dots drawn
  } else {
    CX = ZX11;
    CY = ZY11;
    AAA_S.clear();
  }
  ZX = CX;
  ZY = CY;
  // the label against M, on the outer side of the arc
  ZX0 = CX;
  ZY0 = CY;
  ZX1 = ZX11;
  ZY1 = ZY11;
  ZX2 = ZX12;
  ZY2 = ZY12;
  NAGASA = 0;
  ITI = HOUKOU;
  place_angle_label();
  AAA_S.clear();
  NAKA = 0;
}

void fold_arc_point() {
  bool chord = set_chord();
  ZX2 = ZX11 + RR;
  ZY2 = ZY11;
  if (!chord) {  // a fold from a point onto itself: the point stays where it is
    ZX1 = ZX3 = ZX11;
    ZY1 = ZY3 = ZY11;
    ZX = ZX11;
    ZY = ZY11;
    return;
  }
  turned_point(KAKUDO);
  ZX0 = ZX11;
  ZY0 = ZY11;
  ZX1 = ZX3;
  ZY1 = ZY3;
  ZX = CX;
  ZY = CY;
}

}  // namespace cw
