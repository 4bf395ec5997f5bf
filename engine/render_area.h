// The part of a renderer's output that shows the logical screen. Internal to the engine.
#pragma once

struct SDL_Renderer;

namespace bp {

// Height in real pixels of the screenW : screenH area letterboxed into the renderer's output;
// 0 when the output has no size (a minimised window).
int drawnAreaHeight(SDL_Renderer* sdl, int screenW, int screenH);

}  // namespace bp
