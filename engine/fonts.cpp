#include "engine/fonts.h"

#include <cairo.h>

#ifdef __EMSCRIPTEN__
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace bp {

namespace {

void selectByName(cairo_t* cr) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
}

#ifdef __EMSCRIPTEN__
// Null when the file is missing or unreadable. The FreeType library and face are never freed:
// the cairo face that holds them lives as long as the program.
cairo_font_face_t* loadShippedFace() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, BLOOMPOT_WEB_FONT, 0, &face) != 0) {
    FT_Done_FreeType(library);
    return nullptr;
  }
  cairo_font_face_t* cairo_face = cairo_ft_font_face_create_for_ft_face(face, 0);
  if (cairo_font_face_status(cairo_face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairo_face);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return nullptr;
  }
  return cairo_face;
}
#endif

}  // namespace

void selectGameFont(cairo_t* cr) {
#ifdef __EMSCRIPTEN__
  static cairo_font_face_t* const face = loadShippedFace();
  if (face) {
    cairo_set_font_face(cr, face);
    return;
  }
#endif
  selectByName(cr);
}

}  // namespace bp
