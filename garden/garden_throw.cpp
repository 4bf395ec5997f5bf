// The garden's pointer: press on a ready figure to arm it, hold to charge, release to throw it
// to the left; the longer the hold, the faster the throw. With too little score only the ad
// button answers; with enough, the buy button wins the hunted treasure outright.
#include <string>

#include "core/game.h"
#include "core/mainc.h"
#include "garden/garden.h"

namespace bp::garden {

namespace {

constexpr int kMinHold = 10;   // frames held after the press before a release throws
constexpr int kMaxHold = 100;  // the hold counter stops here
constexpr float kSpeedPerTenFrames = 2.5f;

const char* const kPieces[3] = {"gden/gds4", "gden/gds5", "gden/gds6"};

void offerAd(MainC& m) {
  const std::string& adScene = m.g.settings.adScene;
  if (m.g.ads.canShow(adScene))
    m.g.ads.show(adScene);
  else
    m.g.scene.instantiate(m.content().xgs);
}

// The ready figure becomes the one in play; the pieces are solid and opaque again, whether or
// not their fade from the last throw has run out.
void arm(MainC& m) {
  Scene& scene = m.g.scene;
  m.cnm = true;
  scene.destroy("mys");
  scene.find("mys0").setName("mys");
  for (const char* path : kPieces) {
    Obj piece = scene.find(path);
    piece.setTrigger(false);
    piece.setColor(Color{1, 1, 1, 1});
  }
}

bool inside(const MainC& m, const char* path) {
  return m.g.scene.find(path).containsPoint(m.tapPoint());
}

}  // namespace

void tap(MainC& m) {
  if (!m.overs) return;  // the figure is in flight
  if (m.isok) {
    arm(m);
  } else if (m.score < kThrowPrice) {
    // Too poor to throw: only the ad button answers.
    if (inside(m, "gden/gdsa")) {
      m.click();
      offerAd(m);
    }
  } else if (m.score >= kTreasurePrice && inside(m, "gden/gdsd")) {
    m.click();
    buy(m);
  } else {
    arm(m);
  }
}

void hold(MainC& m) {
  if (!m.cnm) return;
  if (m.tz <= kMaxHold - 1) m.tz += 1;
}

void release(MainC& m) {
  if (!m.cnm) return;
  Scene& scene = m.g.scene;
  if (m.tz >= kMinHold) {
    m.ka.setGravityScale(1);
    m.ka.setVelocity(Vec2{-kSpeedPerTenFrames * static_cast<float>(m.tz / 10), 0});
    m.tz = 0;
    m.overs = false;
  } else {
    // Too short to throw: the figure waits again and costs nothing.
    scene.find("mys").setName("mys0");
  }
  scene.find("gden/gdsb").setOrder(0);
  scene.find("gden/gdsc").setOrder(0);
  scene.find("gden/gdse").setOrder(0);
  m.tz = 0;
  m.cnm = false;
}

}  // namespace bp::garden
