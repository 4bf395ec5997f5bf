#include "battle/pot_hit.h"

#include "core/game.h"

namespace bp {

void HitN::contact(Game& g, Obj, Vec2) {
  g.main.score -= 50;
  g.main.sge = true;
  if (g.audio) g.audio->play(Sfx::PotHit);
}

}  // namespace bp
