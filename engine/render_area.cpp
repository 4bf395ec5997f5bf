#include "engine/render_area.h"

#include <SDL.h>

namespace bp {

int drawnAreaHeight(SDL_Renderer* sdl, int screenW, int screenH) {
  int outW = 0, outH = 0;
  if (!sdl || screenW <= 0 || screenH <= 0 || SDL_GetRendererOutputSize(sdl, &outW, &outH) != 0)
    return 0;
  // An output taller than the screen's shape has bars above and below: its width sets the height.
  if (static_cast<long long>(outW) * screenH < static_cast<long long>(outH) * screenW)
    return static_cast<int>(static_cast<long long>(outW) * screenH / screenW);
  return outH;
}

}  // namespace bp
