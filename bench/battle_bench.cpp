// The cost of a battle frame (physics, contacts and their rules, MainC's frame, the other
// behaviours, deferred destruction; headless, so no rendering) beside a bare Box2D world with
// the same bodies stepping alone. The goal: the whole frame costs at most 1.5 times the bare
// physics step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/game.h"
#include "engine/ads.h"
#include "engine/app_services.h"
#include "engine/store.h"

namespace bp {
namespace {

using Clock = std::chrono::steady_clock;

// A game in the middle of a battle of n figures (2, 24 or 48).
struct BattleGame {
  Store store;
  LocalAds ads{AdFill::Fill, true};
  AppServices app;
  std::unique_ptr<Game> game;

  explicit BattleGame(int n) {
    game = std::make_unique<Game>(Settings{}, Platform{&store, &ads, nullptr, &app});
    game->start();
    MainC& m = game->main;
    for (int id = 0; id < 48; ++id) m.rf.push_back(id);
    m.rn = m.rf;
    if (n == 48) {
      m.bigbattle();
    } else {
      game->scene.instantiate(game->content->vsb, "vsbol");
      game->scene.instantiate(game->content->vsa, "vs00");
      m.wars(n / 2);
    }
    m.levels = 0;
    for (int f = 0; f < 100 + 600; ++f) frame();  // the intro, then the balls spread out
  }
  void frame() {
    MainC& m = game->main;
    m.score = 1000000;  // pot contacts must not end the battle
    m.st = 0;           // nor the flower win it: the battle stays in play
    game->frame(Input{});
  }
};

// The same bodies in a world of their own: the four walls, the pot and the balls as they are
// in the game at this moment, with the template's physics.
struct BareWorld {
  b2World world{b2Vec2(0, -9.81f)};

  explicit BareWorld(Game& g) {
    auto wall = [&](float x, float y, float hw, float hh) {
      b2BodyDef def;
      def.position.Set(x, y);
      b2Body* b = world.CreateBody(&def);
      b2PolygonShape s;
      s.SetAsBox(hw, hh);
      b2FixtureDef f;
      f.shape = &s;
      f.restitution = 1;
      f.friction = 0;
      f.restitutionThreshold = 0;
      b->CreateFixture(&f);
    };
    wall(-5.6f, 0, 0.2f, 20);
    wall(5.6f, 0, 0.2f, 20);
    wall(0, 8.81f, 6, 0.2f);
    wall(0, -8.81f, 6, 0.2f);
    {
      Vec3 p = g.scene.find("flor").pos();
      b2BodyDef def;
      def.position.Set(p.x, p.y);
      b2Body* pot = world.CreateBody(&def);
      const b2Vec2 pts[] = {{-0.57f, -0.76f}, {0.57f, -0.76f}, {0.91f, 0.32f},
                            {0.91f, 0.7f},    {-0.91f, 0.7f},  {-0.91f, 0.32f}};
      b2PolygonShape s;
      s.Set(pts, 6);
      b2FixtureDef f;
      f.shape = &s;
      f.restitution = 1;
      f.restitutionThreshold = 0;
      f.friction = 0;
      pot->CreateFixture(&f);
    }
    for (int i = 0; i < g.main.s; ++i) {
      Obj ball = g.scene.find("boys" + std::to_string(i));
      Vec3 p = ball.pos();
      Vec2 v = ball.velocity();
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(p.x, p.y);
      def.linearVelocity.Set(v.x, v.y);
      def.gravityScale = 0;
      b2Body* b = world.CreateBody(&def);
      b2CircleShape s;
      s.m_radius = 0.5f;
      b2FixtureDef f;
      f.shape = &s;
      f.density = 1;
      f.restitution = 1;
      f.friction = 0;
      f.restitutionThreshold = 0;
      b->CreateFixture(&f);
    }
  }
  void step() { world.Step(Game::kDt, 8, 3); }
};

// Each iteration times one game frame and one bare step, interleaved so both see the same
// machine; the benchmark's time is the game frame's.
void BM_BattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BattleGame battle(n);
  BareWorld bare(*battle.game);
  constexpr int kRun = 1;
  double frameSeconds = 0, bareSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kRun; ++i) battle.frame();
    auto t1 = Clock::now();
    for (int i = 0; i < kRun; ++i) bare.step();
    auto t2 = Clock::now();
    const double f = std::chrono::duration<double>(t1 - t0).count();
    frameSeconds += f;
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    frames += kRun;
    state.SetIterationTime(f / kRun);
  }
  state.counters["frame_us"] = 1e6 * frameSeconds / static_cast<double>(frames);
  state.counters["box2d_us"] = 1e6 * bareSeconds / static_cast<double>(frames);
  state.counters["ratio"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
}
BENCHMARK(BM_BattleFrame)->Arg(2)->Arg(24)->Arg(48)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bp

BENCHMARK_MAIN();
