// tr6: the chest's lights. At creation it hangs 56 lights of four kinds at fixed places over
// the menu and its 12 chain lights; every 50 frames the placed lights take new random colours
// and the chain's colours move one step along it.
#pragma once

#include <array>
#include <vector>

#include "engine/scene.h"

namespace bp {

struct Tr6Lights {
  Template sra, srb, src, srd;  // the four kinds of placed light
  std::array<Template, 12> gg;  // the chain lights, each at its own place
};

class tr6 : public Behaviour {
 public:
  explicit tr6(const Tr6Lights& lights = {});
  void start(Game& g) override;
  void update(Game& g) override;

  Template sra, srb, src, srd;
  std::vector<Obj> sr;  // the 56 placed lights
  Obj srg;              // the last light made
  std::array<Template, 12> gg;
  std::vector<float> cor;  // six colours as 0 … 255 triples
  std::vector<int> dx;     // scratch
  std::vector<Obj> gs;     // the 12 chain lights
  // Light places, (x, y) pairs. (The fourth list is std_: a member may not be called std.)
  std::vector<float> sta, stb, stc, std_;
  int ts = 0;  // frame counter
  int zs = 0;  // chain colour offset, a multiple of 3

 private:
  void hang(Game& g, const Template& t, float x, float y, float scale);  // scale < 0: own
  Color colour(int k) const;
};

}  // namespace bp
