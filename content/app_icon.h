// The game's icon: a flower pot with a flower in bloom and a round figure bouncing beside it,
// drawn with the paint kit. The one picture behind the window icon, the desktop menu's icons
// and the web app's icons.
#pragma once

typedef struct _cairo cairo_t;

namespace bp {

// Paints the icon into the size × size square at the origin of cr's user space (one unit is one
// pixel there); leaves everything outside the icon's shape untouched, so on a cleared ARGB
// surface the corners stay transparent. Below 48 px the outlines are widened and small details
// left out, so that it still reads at 16 px. size < 1 paints nothing.
void paintAppIcon(cairo_t* cr, int size);

}  // namespace bp
