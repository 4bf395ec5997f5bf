// The web toolchain's smoke test, run under node: plays a game from the opening into the menu,
// paints the menu with every library the page uses (Cairo through pixman, FreeType with the
// shipped font, libpng and zlib, SDL's software renderer) and writes it as a PNG into the
// current folder, to be set beside the desktop's --shot of the same frame. Fails when the font
// did not load or the picture came out blank.
#include <cairo.h>
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "bench/support/screens.h"
#include "engine/fonts.h"
#include "engine/renderer.h"

int main(int argc, char** argv) {
  const std::string name = argc > 1 ? argv[1] : "web-smoke-menu.png";
  // The current folder, seen from inside the module.
  EM_ASM(FS.mkdir('/host'); FS.mount(NODEFS, {root : '.'}, '/host'););

  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(probe);
  bp::selectGameFont(cr);
  const bool shipped = cairo_font_face_get_type(cairo_get_font_face(cr)) == CAIRO_FONT_TYPE_FT;
  cairo_set_font_size(cr, 40);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "Tap to move the pot!", &e);
  cairo_destroy(cr);
  cairo_surface_destroy(probe);
  std::printf("font: %s, advance of the hint at 40 px: %.2f\n",
              shipped ? "shipped FreeType face" : "fallback", e.x_advance);

  bp::bench::ScreenGame game;
  if (!game.toMenu()) {
    std::printf("the game did not reach the menu\n");
    return 1;
  }
  bp::OffscreenRenderer shot(game.game().content->pictures, 540, 960);
  const std::string path = "/host/" + name;
  if (!shot.writePng(game.scene(), game.game().camera, path)) {
    std::printf("could not write %s\n", name.c_str());
    return 1;
  }
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  long painted = 0;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const auto first = *reinterpret_cast<const uint32_t*>(data);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        painted += *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x) != first;
  }
  cairo_surface_destroy(image);
  std::printf("menu after %llu frames: %s, %ld pixels unlike the corner\n",
              static_cast<unsigned long long>(game.game().frameCount), name.c_str(), painted);
  return shipped && painted > 1000 ? 0 : 1;
}
