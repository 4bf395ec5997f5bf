// Codes 1115 and 115: after a pause the seated figures come down from the flower as standing
// figures, the pot returns at full colour, and the results boss walks in from the right.
#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"
#include "results/results.h"

namespace bp {

namespace {

constexpr int kPauseFrames = 50;
constexpr Vec2 kBossStart{9.5f, -7.26f};
constexpr float kBossStep = 0.05f;
constexpr float kBossStop = 3.55f;

// Replaces seated figure i by a standing figure at the same place, wearing the same picture.
void standUp(MainC& m, int i) {
  Scene& scene = m.g.scene;
  const Content& c = m.content();
  Obj seated = scene.find(numbered("flor/flor06/boys", i));
  if (!seated) return;
  Obj standing = scene.instantiate(c.bby);
  standing.setPos(seated.pos());
  standing.setPicture(seated.picture());
  if (wearsMask(seated)) {
    Obj mask = scene.instantiate(c.bal2, "mask");
    mask.setPos(standing.pos());
    mask.setPicture(seated.find("mask").picture());
    mask.setParent(standing);
  } else if (Picture p = standing.picture();
             p != kNoPicture && (p == m.figurePicture(33) || p == m.figurePicture(34))) {
    standing.setOrder(10);
  }
  seated.destroy();
  standing.setName(numbered("boys", i));
}

}  // namespace

void rebuildStep(MainC& m) {
  m.wtalk += 1;
  if (m.wtalk != kPauseFrames && m.s != 24) return;  // no pause after the coin shower
  m.stage = code::kBossWalk;
  m.wtalk = 0;

  Scene& scene = m.g.scene;
  Obj pot = scene.find("flor");
  Obj flower = scene.find("flor/flor06");
  pot.setOrder(4);
  flower.setOrder(5);
  pot.setColor(Color{1, 1, 1, 1});
  flower.setColor(Color{1, 1, 1, 1});
  pot.setPos(m.s == 48 ? Vec2{0.94f, 7.7f} : Vec2{0, -7.5f});

  for (int i = 0; i < m.s; ++i) standUp(m, i);

  scene.destroy("boss0");
  scene.instantiate(m.content().bsy, "boss0").setPos(kBossStart);
  scene.destroyTag("number");
}

void bossWalkStep(MainC& m) {
  Obj boss = m.g.scene.find("boss0");
  Vec3 p = boss.pos();
  boss.setPos(Vec2{p.x - kBossStep, p.y});
  // Without a boss there is nobody to wait for.
  if (!boss || boss.pos().x < kBossStop) m.starttalk(code::kBossTalk);
}

}  // namespace bp
