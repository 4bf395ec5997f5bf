// The one typeface the game writes with: DejaVu Sans Bold. On the desktop fontconfig finds the
// installed font by name; the web has no fontconfig, so there the face is read with FreeType
// from the font file shipped with the game.
#pragma once

typedef struct _cairo cairo_t;

namespace bp {

// Makes the game's typeface the current font face of cr; the size, matrix and font options are
// left as they are. On the web the face is loaded on the first call and kept for the program's
// life; if the font file cannot be read, cairo's own fallback face is used instead (text still
// draws, in another face).
void selectGameFont(cairo_t* cr);

}  // namespace bp
