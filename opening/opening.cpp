#include "opening/opening.h"

#include <string>

#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"
#include "menu/lock_grid.h"

namespace bp {

namespace {

constexpr float kWalkStep = 0.15f;
constexpr float kArrived = 0.01f;
constexpr Vec2 kFirstLeg{-1.33f, 3.7f};
constexpr Vec2 kSecondLeg{-0.15f, 3.03f};
constexpr Vec2 kSecondFigureStop{2.86f, 1.44f};

void setOrder(MainC& m, const std::string& path, int order) {
  m.g.scene.find(path).setOrder(order);
}

void panel(MainC& m, int i, int order) {
  setOrder(m, "opp/opp" + std::to_string(i), order);
}

// One step of a walk; true once the walker is within arrival distance. A walker that is not
// there counts as arrived, so a scene without it cannot hold the opening forever.
bool walkTowards(Obj walker, Vec2 target) {
  if (!walker) return true;
  walker.setPos(moveTowards(xy(walker.pos()), target, kWalkStep));
  return distance(xy(walker.pos()), target) < kArrived;
}

// Two different collected figures walk in from the right, off screen.
void makeOpeningFigures(MainC& m) {
  const Content& c = m.content();
  Scene& scene = m.g.scene;
  for (int i = 0; i < 2; ++i) {
    m.kb = scene.instantiate(c.bfy, "baby" + std::to_string(i));
    m.kb.setPos(Vec2{7, i == 0 ? 6.f : 7.f});
    if (m.rn.empty()) continue;  // nothing collected to show: the template's look stays
    int pick = m.g.rng.range(0, static_cast<int>(m.rn.size()));
    int id = m.rn[pick];
    m.rn.erase(m.rn.begin() + pick);
    m.kb.setPicture(m.figurePicture(id));
    if (id >= 35) {
      m.kc = scene.instantiate(c.bal2, "mask");
      m.kc.setPos(m.kb.pos());
      m.kc.setPicture(m.maskPicture(id));
      m.kc.setParent(m.kb);
    } else if (drawnInFront(id)) {
      m.kb.setOrder(10);
    }
  }
  // The draws took from rn only to keep the two figures different.
  m.rn = m.rf;
}

void firstLegArrived(MainC& m) {
  m.vsvs = 1;
  setOrder(m, "boss0/face02", 10);
  setOrder(m, "boss0/face01", -1);
  for (int i = 0; i <= 5; ++i) panel(m, i, -1);
  for (int i = 7; i <= 10; ++i) panel(m, i, 3);
  m.g.scene.instantiate(m.content().cracks[7], "cracks");
  for (const char* baby : {"baby0", "baby1"}) {
    std::string b = baby;
    setOrder(m, b + "/eye0", 0);
    setOrder(m, b + "/mou0", 0);
    setOrder(m, b + "/eye6", 11);
    setOrder(m, b + "/mou11", 9);
  }
}

// The counter waits at 160 while the figures walk; the first figure's second leg ends it.
void walk(MainC& m) {
  Scene& scene = m.g.scene;
  if (m.vsvs == 0) {
    if (walkTowards(scene.find("baby0"), kFirstLeg)) firstLegArrived(m);
  } else if (m.vsvs == 1) {
    if (walkTowards(scene.find("baby0"), kSecondLeg)) {
      m.vsvs = 0;
      m.s = 0;
      m.wtalk = 161;
    }
  }
  if (m.s == 0 && walkTowards(scene.find("baby1"), kSecondFigureStop)) m.s = 1;
}

void makeSmallCopies(MainC& m) {
  const Content& c = m.content();
  Scene& scene = m.g.scene;
  for (int i = 0; i < 2; ++i) {
    m.ka = scene.instantiate(c.bal3, "bygo" + std::to_string(i));
    if (i == 1) m.ka.setPos(Vec2{3.87f, 6.99f});
    Obj baby = scene.find("baby" + std::to_string(i));
    m.ka.setPicture(baby.picture());
    if (wearsMask(baby)) {
      m.kc = scene.instantiate(c.bal2);
      m.kc.setScale({0.5f, 0.5f});
      m.kc.setPos(m.ka.pos());
      m.kc.setPicture(baby.find("mask").picture());
      m.kc.setParent(m.ka);
    } else {
      Picture p = m.ka.picture();
      if (p != kNoPicture && (p == c.images[33] || p == c.images[34])) m.ka.setOrder(10);
    }
  }
}

void endOpening(MainC& m) {
  Scene& scene = m.g.scene;
  scene.destroy("cracks");
  m.stage = code::kMenu;
  m.menuup();
  m.sge0 = true;
  setOrder(m, "bar0", 2);
  setOrder(m, "bar1", 2);
  for (const char* name : {"boss0", "baby0", "baby1", "bygo0", "bygo1", "opp"}) scene.destroy(name);
  m.wtalk = 0;
  if (m.lockn <= 11)
    for (int j = 0; j <= 11 - m.lockn; ++j) {
      m.ka = scene.instantiate(m.content().locks, lockName(j));
      m.ka.setPos(lockGridPos(j));
    }
}

void beforeWalk(MainC& m, int c) {
  switch (c) {
    case 14:
      panel(m, 0, 3);
      break;
    case 44:
      panel(m, 1, 3);
      break;
    case 74:
      m.g.scene.instantiate(m.content().bty, "boss0");
      break;
    case 104:
      panel(m, 2, 3);
      break;
    case 109:
      panel(m, 3, 3);
      break;
    case 114:
      panel(m, 4, 3);
      break;
    case 119:
      panel(m, 5, 3);
      makeOpeningFigures(m);
      break;
    default:
      break;
  }
}

void afterWalk(MainC& m, int c) {
  switch (c) {
    case 219:
      setOrder(m, "boss0/face03", 10);
      setOrder(m, "boss0/face02", -1);
      break;
    case 239:
      panel(m, 2, 3);
      panel(m, 7, -1);
      break;
    case 244:
      panel(m, 3, 3);
      panel(m, 8, -1);
      break;
    case 249:
      panel(m, 4, 3);
      panel(m, 9, -1);
      break;
    case 254:
      panel(m, 6, 3);
      panel(m, 10, -1);
      makeSmallCopies(m);
      break;
    case 284:
      panel(m, 11, 3);
      break;
    case 404:
      endOpening(m);
      break;
    default:
      break;
  }
}

}  // namespace

void openingStep(MainC& m) {
  const int c = m.wtalk;
  if (c <= 159) {
    m.wtalk = c + 1;
    beforeWalk(m, c);
  } else if (c == 160) {
    walk(m);
  } else {
    m.wtalk = c + 1;
    afterWalk(m, c);
  }
}

}  // namespace bp
