// bloompot_icon SIZE FILE.png: writes the game's icon as a SIZE × SIZE PNG with a transparent
// background. The build makes the desktop menu's icons with it, and the web build its app icons.
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "content/app_icon.h"

int main(int argc, char** argv) {
  int size = 0;
  const std::string arg = argc == 3 ? argv[1] : "";
  auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
  if (argc != 3 || ec != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 4096) {
    std::fprintf(stderr, "usage: bloompot_icon SIZE FILE.png (SIZE 1 to 4096)\n");
    return 2;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  bp::paintAppIcon(cr, size);
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[2]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "bloompot_icon: cannot write %s: %s\n", argv[2],
                 cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
