// The main camera: orthographic, centred on the origin, looking at the 2D world.
#pragma once

#include "engine/math.h"

namespace bp {

struct Camera {
  float halfHeight = 9.6f;  // shows the 10.8 × 19.2 reference world on a 9:16 screen
  int screenW = 1080;
  int screenH = 1920;

  float halfWidth() const { return halfHeight * static_cast<float>(screenW) / screenH; }
  // Screen pixels (origin top-left, y down) to world units (origin centre, y up).
  Vec2 screenToWorld(Vec2 px) const {
    float ppu = screenH / (2 * halfHeight);
    return {(px.x - screenW * 0.5f) / ppu, (screenH * 0.5f - px.y) / ppu};
  }
  Vec2 worldToScreen(Vec2 w) const {
    float ppu = screenH / (2 * halfHeight);
    return {w.x * ppu + screenW * 0.5f, screenH * 0.5f - w.y * ppu};
  }
};

}  // namespace bp
