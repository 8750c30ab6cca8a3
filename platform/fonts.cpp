// The faces behind the font names that the programs ask for: the choice of face, its lookup in
// fontconfig (a family that fontconfig does not have is reported once, and the face it gave
// used), the cache of the faces loaded, and the text options that every context drawing text
// starts with.
#include "platform/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/render_internal.h"

namespace platform {

FaceChoice face_for_name(const std::string& name) {
  // The single italic letters a, x, c: set on the baseline of the Gothic text beside them
  // and narrow enough for the cell they advance over.
  if (name == "Times New Roman") return {"Liberation Serif", false, 1.12, 0.62};
  // The script l: a tall letter that fills the cell from its top to the Gothic baseline.
  if (name == "MT Extra") return {"Liberation Serif", true, 0.76, 1};
  // "ｺﾞｼｯｸ", "ゴシック" and anything else: the fixed-pitch Gothic face.
  return {"IPAGothic", false};
}

namespace {

std::string family_of(FcPattern* p) {
  FcChar8* fam = nullptr;
  std::string all;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
    all += reinterpret_cast<const char*>(fam);
    all += ',';
  }
  return all;
}

}  // namespace

// The faces, each loaded once. The window loads the start-up face on a thread of its own
// while the program starts, so the cache is used under a lock.
const FaceEntry& lookup_face(const std::string& family, bool bold, bool italic) {
  static std::mutex faces;
  std::lock_guard<std::mutex> lock(faces);
  static std::map<std::tuple<std::string, bool, bool>, FaceEntry> cache;
  auto key = std::make_tuple(family, bold, italic);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;

  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);

  FaceEntry e;
  if (match) {
    std::string got = family_of(match);
    if (got.find(family + ",") == std::string::npos) {
      static std::map<std::string, bool> warned;
      if (!warned[family]) {
        std::fprintf(stderr, "font %s is not installed (got %s); run scripts/setup\n",
                     family.c_str(), got.c_str());
        warned[family] = true;
      }
    }
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    e.face = cairo_ft_font_face_create_for_pattern(match);
    unsigned synth = 0;
    if (bold && weight < FC_WEIGHT_DEMIBOLD) synth |= CAIRO_FT_SYNTHESIZE_BOLD;
    cairo_ft_font_face_set_synthesize(e.face, synth);
    if (!synth) cairo_ft_font_face_unset_synthesize(e.face, CAIRO_FT_SYNTHESIZE_BOLD);
    e.shear = italic && slant == FC_SLANT_ROMAN;
    FcPatternDestroy(match);
  } else {
    e.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                        bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  e.cells = family == "IPAGothic";
  // The baseline that puts the glyph box (ascent + descent) into the cell of height s.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  cairo_set_font_face(cr, e.face);
  cairo_set_font_size(cr, 100);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  if (fe.ascent + fe.descent > 0) e.baseline = fe.ascent / (fe.ascent + fe.descent);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return cache.emplace(key, e).first->second;
}

void set_text_options(cairo_t* cr) {
  static cairo_font_options_t* const options = [] {
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    return fo;
  }();
  cairo_set_font_options(cr, options);
}

cairo_font_face_t* font_face(const std::string& family, bool bold, bool italic) {
  return lookup_face(family, bold, italic).face;
}

}  // namespace platform
