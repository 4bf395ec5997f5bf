// FlowerBookIndex: the overview's table of contents shows only while the book is on its
// overview. It rides on "bt2", which the pages keep as their next-page button.
#pragma once

#include "engine/scene.h"

namespace bp {

class FlowerBookIndex : public Behaviour {
 public:
  void start(Game& g) override { update(g); }
  void update(Game& g) override;
};

}  // namespace bp
