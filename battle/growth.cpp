// The flower's growth clock: a level every 750 frames (five countdown digits of 150 frames),
// a growth step of the stage object for most levels, a new stage object every fourth level up
// to 24, and the win when the last stage has grown past 0.98. In the catching phase the pot
// wanders instead.
#include <string>

#include "battle/battle.h"
#include "battle/pot_hit.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

std::string stageName(int f) {
  return "flor0" + std::to_string(f);
}
std::string digitPath(int d) {
  return "flor/nm" + std::to_string(d);
}

// Every fourth level up to 24 the flower moves on to its next stage object.
void changeStage(MainC& m) {
  Scene& scene = m.g.scene;
  const Content& c = m.content();
  m.sx = 0;
  scene.destroy("flor/" + stageName(m.fl - 1));
  Obj pot = scene.find("flor");
  Obj st = scene.instantiate(c.florx[m.fl + 1]);
  st.setPicture(m.s < 25 ? m.flowerPicture(m.s / 2 - 1, m.fl) : m.flowerPicture(12, m.fl));
  st.setName(stageName(m.fl));
  st.setParent(pot);
  m.scalea = st.scale().x;
  m.objs = st;
  Vec3 pp = pot.pos();
  st.setPos(Vec3{pp.x, pp.y + 0.28f, 10});
  m.upd = -m.ul[m.fl];
  m.upj = 49;
  if (m.fl == 6) {
    // Full bloom is near: the figures grin and the boss starts to worry.
    for (int i = 0; i < m.s; ++i) {
      Obj f = scene.find(figureName(i));
      f.find("mou1").setOrder(5);
      f.find("mou0").setOrder(-1);
    }
    scene.find("boss0/eye00").setOrder(-1);
    scene.find("boss0/eye01").setOrder(5);
  }
}

void gainLevel(MainC& m) {
  Scene& scene = m.g.scene;
  m.sr = 5;
  m.levels += 1;
  m.fl = m.levels < 24 ? m.levels / 4 : 6;
  if (m.levels % 4 != 0 || m.levels > 27)
    m.sx = 1;
  else
    changeStage(m);
  m.score += 5;
  m.sge = true;
  if (m.g.audio) m.g.audio->play(Sfx::LevelUp);
  // The flower fades a little with every level (fully opaque below level 5).
  scene.find("flor/" + stageName(m.fl)).setColor({1, 1, 1, (55 - m.levels) * 0.02f});
  scene.find(digitPath(5)).setOrder(10);
  scene.find(digitPath(1)).setOrder(-1);
}

}  // namespace

void MainC::battleGrowth() {
  Scene& scene = g.scene;
  // 1. The pulse: about 50 frames shrinking, 50 growing back.
  if (upj == 0) {
    upd = ul[fl];
    upj = 1;
  } else if (upj < 50) {
    upj += upd > 0 ? 1 : -1;
  } else {
    upd = -ul[fl];
    upj = 49;
  }

  // 2. The clock.
  if (st == 150) {
    st = 0;
    sr -= 1;
    if (sr == 0) {
      gainLevel(*this);
    } else {
      scene.find(digitPath(sr)).setOrder(10);
      scene.find(digitPath(sr + 1)).setOrder(-1);
    }
  }

  // 3. A pending growth step grows the stage object until it has gained yl[fl].
  if (sx > 0) {
    upj = 50;
    upd = ul[fl];
    Obj so = scene.find("flor/" + stageName(fl));
    if (so.scale().y > scalea + yl[fl]) {
      sx = 0;
      scalea += yl[fl];
      upd = -ul[fl];
      upj = 49;
      so.setScale({scalea, scalea});
      if (fl == 6 && scalea > 0.98f) winBattle(*this);
    }
  }

  // 4. Catching: the pot wanders. Otherwise the stage object pulses and the clock runs.
  if (stage == code::kCatching) {
    Obj pot = scene.find("flor");
    Vec3 to{rusho.x, rusho.y, 0};
    Vec3 now = moveTowards(pot.pos(), to, 0.1f);
    pot.setPos(now);
    if (distance(now, to) < 0.01f) rusho = {g.rng.range(-4.f, 4.f), g.rng.range(-7.f, 7.f)};
  } else {
    Vec2 k = objs.scale();
    objs.setScale({k.x + upd, k.y + upd});
    st += 1;
  }
}

void winBattle(MainC& m) {
  Scene& scene = m.g.scene;
  scene.destroy("dags");
  scene.instantiate(m.content().dagall[1], "dags");
  Obj pot = scene.find("flor");
  m.rusho = xy(pot.pos());
  m.stage = code::kCatching;
  pot.remove<HitN>();  // contacts are free from now on
  for (int i = 0; i < m.s; ++i) {
    Obj f = scene.find(figureName(i));
    f.find("eye0").setOrder(-1);
    f.find("mou1").setOrder(-1);
    f.find("eye1").setOrder(7);
    f.find("mou2").setOrder(5);
  }
  scene.find("boss0/mou00").setOrder(0);
  scene.find("boss0/mou02").setOrder(5);
  for (int d = 0; d <= 5; ++d) scene.find(digitPath(d)).setOrder(-1);
  Obj top = scene.find("flor/flor06");
  top.setScale({1, 1});
  top.setColor({1, 1, 1, 1});
}

}  // namespace bp
