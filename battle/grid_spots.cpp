// Where the figures of a battle stand before they become balls: rows at y 2.58, 4.01, 5.44 and
// 6.87, each block filling its row from the middle outwards, right before left.
#include "battle/battle.h"
#include "core/mainc.h"

namespace bp {

namespace {

struct Block {
  int first;  // first index of the block
  int base;   // index the block counts its columns from
  float y;
};

// x of index k in a block counted from base: even indices right, odd ones left.
float blockX(int k, int base) {
  float x = static_cast<float>((k - base) / 2) * 1.38f + 0.69f;
  return k % 2 == 0 ? x : -x;
}

}  // namespace

Vec2 gridSpot(int k, int s) {
  if (s > 24) {
    // The 48-figure battle stands in 8 rows of 6, the way it was set up.
    return {static_cast<float>(k % 6) * 1.38f - 3.45f, 6.87f - 1.43f * static_cast<float>(k / 6)};
  }
  if (k <= 1) return {static_cast<float>(k - 1) * 1.38f + 0.69f, s > 18 ? 2.58f : 4.01f};

  // Blocks of each size class, last block first: an index belongs to the first block whose
  // first index it reaches.
  static constexpr Block kUpTo4[] = {{2, 0, 4.01f}};
  static constexpr Block kUpTo8[] = {{6, 4, 4.01f}, {2, 2, 5.44f}};
  static constexpr Block kUpTo12[] = {{10, 8, 4.01f}, {6, 6, 6.87f}, {2, 2, 5.44f}};
  static constexpr Block kUpTo18[] = {{14, 12, 4.01f}, {8, 8, 6.87f}, {2, 2, 5.44f}};
  static constexpr Block kAbove[] = {
      {20, 18, 2.58f}, {14, 14, 4.01f}, {8, 8, 6.87f}, {2, 2, 5.44f}};

  auto place = [k](const auto& blocks) -> Vec2 {
    for (const Block& b : blocks)
      if (k >= b.first) return {blockX(k, b.base), b.y};
    return {};
  };
  if (s <= 4) return place(kUpTo4);
  if (s <= 8) return place(kUpTo8);
  if (s <= 12) return place(kUpTo12);
  if (s <= 18) return place(kUpTo18);
  return place(kAbove);
}

void MainC::waytogo(int skr, Obj bbdd) {
  Vec2 p = gridSpot(skr, s);
  bbdd.setPos(Vec3{p.x, p.y, 0});
}

}  // namespace bp
