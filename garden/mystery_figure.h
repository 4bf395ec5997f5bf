// myz: the mystery figure's own behaviour. It leaves a flower mark where the figure touches
// anything but the garden's walls (at most one mark every 21 frames), and finishes the figure
// once it has come to rest below its start place.
#pragma once

#include "engine/scene.h"

namespace bp {

class myz : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;
  void contact(Game& g, Obj other, Vec2 point) override;

  // The mark's rotation in degrees for a contact at `mark` with the figure at `figure`: its up
  // direction points from the contact towards the figure's centre (mark 12 away from it).
  static float markAngle(Vec2 figure, Vec2 mark, int r);

  int tms = 0;  // frames since the last mark; a new one needs 21
  Obj ggs;      // the last flower mark made
  Vec2 sdz;     // reference direction
  Vec2 mdz;     // last direction from a mark to the figure's centre
  Obj rg2d;     // the figure's own body
};

}  // namespace bp
