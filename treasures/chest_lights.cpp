#include "treasures/chest_lights.h"

#include "core/game.h"

namespace bp {

namespace {
constexpr int kColours = 6;
constexpr int kRecolourEvery = 50;
}  // namespace

tr6::tr6(const Tr6Lights& lights)
    : sra(lights.sra), srb(lights.srb), src(lights.src), srd(lights.srd), gg(lights.gg) {
  cor = {0, 255, 255, 0, 255, 0, 255, 0, 126, 216, 255, 0, 255, 0, 255, 255, 168, 0};
  sta = {-4.27f, 7.53f, -4.83f, 5.36f, -4.86f, 3.03f, -4.02f, 0.95f, -2.05f, -0.08f, -1.81f, 7.75f,
         -2.19f, 5.44f, -2.36f, 2.96f, -1.78f, 0.72f, -0.01f, 6.51f, 0.25f,  4.02f,  0.03f,  1.49f};
  stb = {-3.61f, 8.41f,  -4.69f, 6.53f,  -4.9f, 4.2f, -4.54f, 1.97f, -3.18f, 0.27f, -2.06f,
         6.68f,  -2.33f, 4.23f,  -2.21f, 1.79f, 0.f,  7.69f,  0.13f, 5.33f,  0.1f,  2.78f};
  stc = {-4.87f, -1.53f, -4.135f, -1.95f, -3.335f, -2.095f, -2.54f, -2.055f, -1.78f, -1.975f};
  std_ = {-3.24f, -0.88f, -2.57f, -1.175f, -1.94f, -1.31f};
}

Color tr6::colour(int k) const {
  return rgb255(cor[3 * k], cor[3 * k + 1], cor[3 * k + 2]);
}

// A light hung on the chest: made, made a child, then put at its world place.
void tr6::hang(Game& g, const Template& t, float x, float y, float scale) {
  srg = g.scene.instantiate(t);
  srg.setParent(self());
  srg.setPos(Vec2{x, y});
  if (scale >= 0) srg.setScale(Vec2{scale, scale});
  sr.push_back(srg);
}

void tr6::start(Game& g) {
  // Each row: its points, then the first `mirrored` of them across the middle; the smaller
  // lights shrink along their row (shrink 0 keeps the template's own size).
  auto row = [&](const Template& t, const std::vector<float>& pts, int mirrored, float shrink) {
    const int n = static_cast<int>(pts.size() / 2);
    auto scaleOf = [shrink](int k) { return shrink > 0 ? 1 - shrink * k : -1.f; };
    for (int k = 0; k < n; ++k) hang(g, t, pts[2 * k], pts[2 * k + 1], scaleOf(k));
    for (int k = 0; k < mirrored; ++k) hang(g, t, -pts[2 * k], pts[2 * k + 1], scaleOf(k));
  };
  row(sra, sta, 9, 0);
  row(srb, stb, 8, 0);
  row(src, stc, 5, 0.1f);
  row(srd, std_, 3, 0.2f);

  for (const Template& t : gg) {
    Obj light = g.scene.instantiate(t);
    light.setParent(self());
    gs.push_back(light);
  }
  for (Obj light : gs) {
    ts = g.rng.range(0, kColours);
    light.setColor(colour(ts));
  }
  for (Obj light : sr) {
    ts = g.rng.range(0, kColours);
    light.setColor(colour(ts));
  }
}

void tr6::update(Game& g) {
  ts += 1;
  if (ts < kRecolourEvery) return;
  ts = 0;
  zs += 3;
  if (zs == 3 * kColours) zs = 0;
  for (int i = 0; i < static_cast<int>(gs.size()); ++i)
    gs[i].setColor(colour((zs / 3 + i) % kColours));
  for (Obj light : sr) light.setColor(colour(g.rng.range(0, kColours)));
}

}  // namespace bp
