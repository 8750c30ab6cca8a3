// The faces that the programs' font names stand for.
#pragma once

#include <cairo.h>

#include <string>

namespace platform {

// The physical face behind a font name the programs ask for.
struct FaceChoice {
  std::string family;  // fontconfig family
  bool script_l;       // the letter l is drawn as the script l
  // Where the glyphs sit in the cell of height s: the baseline this many sizes below the
  // cell's top (0: the face's own ascent), and their width against the size.
  double baseline = 0;
  double x_scale = 1;
};
FaceChoice face_for_name(const std::string& name);
// The cairo face for a family, weight and slant; looked up once and cached. A face that
// fontconfig does not have is reported once on standard error and replaced by its fallback.
cairo_font_face_t* font_face(const std::string& family, bool bold, bool italic);

}  // namespace platform
