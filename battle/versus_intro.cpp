// The versus intro (state 2): 100 frames; the pot appears at frame 80, the figures become
// balls at frame 100 and the flower starts growing.
#include "battle/ball_speed.h"
#include "battle/battle.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

void versusStep(MainC& m) {
  Scene& scene = m.g.scene;
  const int old = m.vsvs++;
  if (old == 79) {
    // Memory goes back now, before play starts, never during play.
    m.g.app.memoryCleanup();
    if (m.levels == 0) {  // a replanted flower brings its own pot
      scene.destroy("vsbol");
      m.newpot();
    }
    scene.destroy("vs00");
  }
  if (old == 99) {
    m.vsvs = 0;
    m.stage = code::kBattle;
    for (int i = 0; i < m.s; ++i) {
      Obj f = scene.find(figureName(i));
      if (!f) continue;
      f.add<Test>();
      m.launch(i, f);
    }
    m.sc = 0;
    m.upd = -m.ul[m.fl];
    m.upj = 49;
  }
}

}  // namespace bp
