#include "decor/floating_label.h"

namespace bp {

void Selfs::start(Game&) {
  const std::string& tag = self().tag();
  isplus = tag == "plus" ? 1 : tag == "locked" ? 2 : 0;
}

void Selfs::update(Game&) {
  Obj o = self();
  t += 1;
  switch (isplus) {
    case 0:
      if (t == 150) o.destroy();
      break;
    case 1: {
      if (t == 100) o.destroy();
      // It still moves in the frame it goes: removal is at the end of the frame.
      Vec3 p = o.pos();
      o.setPos(Vec3{p.x, p.y + 0.05f, p.z});
      break;
    }
    default: {
      Vec3 p = o.pos();
      o.setPos(Vec3{p.x, p.y + 0.1f, p.z});
      if (t == 180) o.destroy();
      break;
    }
  }
}

}  // namespace bp
