// The notice timer: a notice started by setting ts hides "text00" after 120 frames.
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

void MainC::noticeTimer() {
  if (ts <= 0) return;
  ts += 1;
  if (ts == 120) {
    ts = 0;
    g.scene.find("text00").setOrder(0);
  }
}

}  // namespace bp
