// The figure frame (a grid of square cells whose bottom-left corner is the origin of the
// lesson's grid coordinates) and closed polygons from the corner table G(), with their corner
// labels placed outside a polygon whose corners run counter-clockwise on the screen.
#include <cmath>

#include "core/core.h"
#include "core/figure_vars.h"

namespace cw {

CW_NUM(KJ1);
CW_NUM(KJ2);
CW_NUM(KJ3);
CW_NUM(TII);

namespace {

bool every_fifth(float i) { return std::fmod(i, 5.0f) == 0; }

// The label of every corner i, on the bisector between the rays to corners i + 1 and i + 2
// (counted round past KAKU), with the rays exchanged so that it stands outside. `letters`:
// the letter code c + i - 1; otherwise the text X$(i).
void label_corners(bool letters) {
  int c = letters ? rt_asc(AAA_S) : 0;
  II = 1;
  do {
    aim_corner_label();
    NAGASA = NAGASA1;
    if (letters) {
      TII = c + II - 1;
      AAA_S = rt_chr(TII);
    } else {
      TII = II;
      AAA_S = X_SA(II);
    }
    place_angle_label();
    II = II + 1;
  } while (II <= KAKU);
}

}  // namespace

void aim_corner_label() {
  KJ1 = II;
  KJ2 = II + 1;
  if (KJ2 > KAKU) KJ2 = KJ2 - KAKU;
  KJ3 = II + 2;
  if (KJ3 > KAKU) KJ3 = KJ3 - KAKU;
  ZX0 = G_A(KJ1, 1);
  ZY0 = G_A(KJ1, 2);
  ZX1 = G_A(KJ2, 1);
  ZY1 = G_A(KJ2, 2);
  ZX2 = G_A(KJ3, 1);
  ZY2 = G_A(KJ3, 2);
  ITI = -1;
}

void draw_grid_frame() {
  DR = static_cast<float>(ext_get_draw_width(0));
  PI = 3.14159f;
  GX1 = GGX;
  GY1 = GGY;
  GX2 = GX1 + SIZE * YOKO;
  GY2 = GY1 + SIZE * TATE;
  GX0 = GX1;
  GY0 = GY2;
  if (CCC2 != kWhite) {  // colour 15 asks for no grid
    CCC3 = kBlueGrey;
    // every fifth line, counted from the left and from the bottom edge, is thick
    II = 0;
    do {
      bool thick = every_fifth(II);
      ext_set_draw_width(0, thick ? 3 : 1);
      float x = GX1 + SIZE * II;
      rt_line(x, GY1, x, GY2, false, palette(thick ? CCC3 : CCC2));
      II = II + 1;
    } while (II <= YOKO);
    II = 0;
    do {
      bool thick = every_fifth(II);
      ext_set_draw_width(0, thick ? 3 : 1);
      float y = GY2 - SIZE * II;
      rt_line(GX1, y, GX2, y, false, palette(thick ? CCC3 : CCC2));
      II = II + 1;
    } while (II <= TATE);
  }
  ext_set_draw_width(0, DR);
}

void draw_polygon() {
  // The labels keep the pen in DR themselves, so the width on entry is kept here.
  int pen = ext_get_draw_width(0);
  for (int i = 1; i <= KAKU; ++i) {
    int j = i < KAKU ? i + 1 : 1;
    ext_set_draw_width(0, SIZE1);
    rt_line(G_A(i, 1), G_A(i, 2), G_A(j, 1), G_A(j, 2), false, palette(CCC2));
  }
  NAGASA1 = NAGASA;
  if (AAA_S == "1") label_polygon_texts();
  else if (!AAA_S.empty()) label_polygon_letters();
  AAA_S.clear();
  ext_set_draw_width(0, pen);
}

void label_polygon_letters() { label_corners(true); }

void label_polygon_texts() { label_corners(false); }

}  // namespace cw
