#include "treasures/bell.h"

namespace bp {

void tr4::update(Game&) {
  zf += pj;
  if (zf > 10 || zf < -10) pj = -pj;
  self().setRot(zf);
}

}  // namespace bp
