#include "soak/monkey.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game.h"

namespace bp::soak {

namespace {

constexpr int kPages = 12;

// Everything that answers a tap somewhere in the game, found by name or path: the menu's page
// buttons first.
std::vector<std::string> buttonPaths() {
  std::vector<std::string> paths;
  for (int p = 1; p <= kPages; ++p) paths.push_back("menu/f" + std::to_string(p));
  for (const char* p :
       {"menu/b0", "menu/b1", "menu/b2", "gate", "tr60", "bt0", "bt0/bt1", "bt0/bt4", "bt2", "bt3",
        "bt4", "bt5", "btp", "listboy", "gden/gdsa", "gden/gdsd"})
    paths.emplace_back(p);
  return paths;
}

void addIfThere(Obj o, std::vector<Vec2>& out) {
  if (!o || o.pending()) return;
  Vec3 p = o.pos();
  out.push_back({p.x, p.y});
}

}  // namespace

void tapTargets(const Game& g, std::vector<Vec2>& out, std::vector<Vec2>* pages) {
  static const std::vector<std::string> kPaths = buttonPaths();
  out.clear();
  if (pages) pages->clear();
  const Scene& scene = g.scene;
  for (size_t i = 0; i < kPaths.size(); ++i)
    addIfThere(scene.find(kPaths[i]), pages && i < kPages ? *pages : out);
  if (g.main.stage == code::kCatching) {
    std::vector<Obj> figures;
    scene.findTag("keds", figures);
    for (Obj f : figures) addIfThere(f, out);
  }
}

namespace {

// The battle's play area, where a tap moves the pot (it stands just below the tap).
constexpr float kPlayLeft = -5.3f, kPlayRight = 5.3f, kPlayBottom = -7.7f, kPlayTop = 8.f;
constexpr float kPotBelowTap = 0.2f;
// Closer than this (pot centre to figure centre, now or soon) a figure is about to hit the pot.
constexpr float kDanger = 3.0f;
constexpr float kLookAhead[] = {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
// Where a figure's centre turns back off the walls.
constexpr float kBounceX = 5.1f, kBounceY = 8.3f;

// A coordinate moving freely between two walls, folded back at each wall it meets.
float fold(float v, float limit) {
  const float span = 4 * limit;
  float u = std::fmod(v + limit, span);
  if (u < 0) u += span;
  return u <= 2 * limit ? u - limit : 3 * limit - u;
}
constexpr int kPotCandidates = 12;

bool inPlay(const Game& g) {
  return g.main.stage == code::kBattle && g.main.ops == 0;
}

Vec2 potPlace(const Game& g) {
  Vec3 p = g.scene.find("flor").pos();
  return {p.x, p.y};
}

}  // namespace

float Monkey::potSafety(Vec2 pot) const {
  float nearest = 1e9f;
  for (Obj f : figures_) {
    if (!f || f.pending()) continue;
    Vec3 p = f.pos();
    Vec2 v = f.velocity();
    for (float t : kLookAhead) {
      Vec2 at{fold(p.x + v.x * t, kBounceX), fold(p.y + v.y * t, kBounceY)};
      nearest = std::min(nearest, distance(pot, at));
    }
  }
  return nearest;
}

Vec2 Monkey::safePotPoint(const Game&) {
  Vec2 best;
  float bestSafety = -1;
  for (int i = 0; i < kPotCandidates; ++i) {
    Vec2 tap{rng_.range(kPlayLeft, kPlayRight), rng_.range(kPlayBottom, kPlayTop)};
    float safety = potSafety({tap.x, tap.y - kPotBelowTap});
    if (safety > bestSafety) {
      bestSafety = safety;
      best = tap;
    }
  }
  return best;
}

Vec2 Monkey::choosePoint(const Game& g) {
  if (inPlay(g) && rng_.range(0, kInPlayAnywhereShare) != 0) return safePotPoint(g);
  tapTargets(g, targets_, &pages_);
  const float hw = g.camera.halfWidth(), hh = g.camera.halfHeight;
  // In a talk a tap anywhere moves it on; the skip button cuts the rest of the results short.
  const int stage = g.main.stage;
  const bool talk = stage == code::kBossTalk || stage == code::kFigureTalk;
  const bool anywhere =
      talk ? rng_.range(0, kTalkSkipOdds) != 0 : rng_.range(0, kAnywhereShare) == 0;
  if ((targets_.empty() && pages_.empty()) || anywhere)
    return {rng_.range(-hw, hw), rng_.range(-hh, hh)};
  // The page buttons count as one choice among the others: twelve of them would otherwise
  // start a battle nearly every time and the menu's other ways out would hardly be taken.
  int n = static_cast<int>(targets_.size());
  int pick = rng_.range(0, n + (pages_.empty() ? 0 : 1));
  Vec2 t = pick < n ? targets_[pick] : pages_[rng_.range(0, static_cast<int>(pages_.size()))];
  return {t.x + rng_.range(-0.15f, 0.15f), t.y + rng_.range(-0.15f, 0.15f)};
}

Input Monkey::next(const Game& g) {
  Input in;
  const int stage = g.main.stage;
  const bool play = inPlay(g);
  if (play) g.scene.findTag("keds", figures_);
  const int backOdds = stage == code::kMenu ? kMenuBackOdds : play ? kInPlayBackOdds : kBackOdds;
  if (rng_.range(0, backOdds) == 0) {
    in.back = true;
    ++counts_.backs;
  }
  if (down_) {
    if (holdLeft_ > 0) {
      --holdLeft_;
      in.held = true;
      ++counts_.heldFrames;
    } else {
      in.released = true;
      down_ = false;
      gap_ = rng_.range(0, kMaxGap + 1);
      ++counts_.releases;
    }
  } else if (gap_ > 0 && !(play && potSafety(potPlace(g)) < kDanger)) {
    --gap_;
  } else {
    at_ = g.camera.worldToScreen(choosePoint(g));
    in.pressed = true;
    down_ = true;
    // In play the finger comes straight back up: a dodge cannot wait for a long touch.
    holdLeft_ = stage == code::kGarden ? rng_.range(0, kMaxGardenHold + 1)
                : play                 ? 0
                                       : rng_.range(0, 3);
    ++counts_.presses;
  }
  in.screen = at_;
  return in;
}

}  // namespace bp::soak
