// Score display and score changes: the score text refresh, the score change display, the
// garden and book labels, and the ad reward.
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

void MainC::scoreTextRefresh() {
  sge0 = false;
}

void MainC::scoreChangeDisplay() {
  sge = false;
}

void MainC::sge1() {
  g.scene.destroyTag("plus");
}

void MainC::OnAdClose(const std::string& /*scene*/, const std::string& /*name*/, bool award) {
  if (!award) return;
  kgad += 1;
  score += 200;
  scos = score;
  if (stage == code::kBattle) {
    sge = true;
  } else if (stage == code::kGarden) {
    sge1();
  } else {
    sge0 = true;
    if (stage == code::kBook && score >= wp) {
      g.scene.find("bt5").destroy();
      g.scene.instantiate(g.content->btn4, "bt4");
      sge1();
    }
  }
}

}  // namespace bp
