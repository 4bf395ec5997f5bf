// The content of the victory sequence and the results: the standing figure (bby), the results
// boss (bsy), the reward and grid figures (bcy, bdy), the coins (cash), the speech bubbles
// (speecha, speechb) with the lines of the two talks, the results dressing (dagall[3]) with the
// ground the figures land on, and the skip button (btp).
#include <cairo.h>

#include <string>

#include "content/boss_parts.h"
#include "content/content.h"
#include "content/objects.h"
#include "content/results_pictures.h"
#include "decor/falling_coin.h"

namespace bp {

namespace {

using namespace results_art;

// Draw orders of the results. The talks show eyes at 11, mouths at 9 and talk marks at 12, so
// bodies stay below 9; figures 33 and 34 are put at 10 by the game.
// The banner shares the flower's order 5 and is made after it, so it shows over the flower
// but under the figures standing in front of both.
constexpr int kFigureOrder = 6, kBossOrder = 3, kBubbleOrder = 20, kButtonOrder = 20,
              kBannerOrder = 5, kCoinOrder = 25;
constexpr int kEyeOrder = 11, kMouthOrder = 9;

// A figure whose picture the game sets, with the face parts of the talks; the eye and mouth
// given are shown, every other part is hidden until a talk act shows it.
ObjectDesc talkingFigure(const Content& c, const char* name, int eyeShown, int mouthShown) {
  ObjectDesc fig = spriteObject(name, {}, kNoPicture, kFigureOrder);
  for (int k = 0; k <= 7; ++k)
    fig.children.push_back(
        spriteObject("eye" + std::to_string(k), {}, c.eyes[k], k == eyeShown ? kEyeOrder : -1));
  for (int k = 0; k <= 10; ++k)
    fig.children.push_back(spriteObject("mou" + std::to_string(k), {}, c.mouths[k],
                                        k == mouthShown ? kMouthOrder : -1));
  fig.children.push_back(spriteObject("ding00", {}, c.talkMark, 0));
  return fig;
}

void addFigures(Content& c) {
  // The standing figure keeps the content face it had on the flower and no mouth, as there.
  ObjectDesc standing = talkingFigure(c, "bby", 2, -1);
  standing.tag = "boys1";
  standing.collider.shape = Shape::Circle;
  standing.collider.radius = 0.5f;
  standing.collider.density = 1;
  standing.collider.friction = 0.3f;
  c.bby = makeTemplate(standing);
  c.bcy = makeTemplate(talkingFigure(c, "bcy", 5, 0));  // sparkling eyes, small mouth
  c.bdy = makeTemplate(talkingFigure(c, "bdy", 1, 6));  // glad eyes, happy smile
}

void addBoss(Content& c) {
  Pictures& p = c.pictures;
  const Vec2 box{static_cast<float>(kBossW), static_cast<float>(kBossH)};
  auto part = [&](const std::string& name, PaintFn fn, int order) {
    return spriteObject(name, {}, p.add("results_boss_" + name, box, std::move(fn)), order);
  };
  auto scaled = [](auto fn) { return paint::inDesignBox(kBossW, kBossH, fn); };
  ObjectDesc boss = spriteObject("bsy", {}, kNoPicture, kBossOrder);
  boss.sprite->picture = p.add("results_boss", box, scaled(paintBossBody));
  for (int k = 0; k <= 3; ++k)
    boss.children.push_back(part("eye0" + std::to_string(k),
                                 scaled([k](cairo_t* cr) { paintBossEyes(cr, k); }),
                                 k == 0 ? 9 : -1));
  for (int k = 0; k <= 1; ++k)
    boss.children.push_back(part("mou0" + std::to_string(k),
                                 scaled([k](cairo_t* cr) { paintBossMouth(cr, k); }),
                                 k == 0 ? 9 : -1));
  const float mark = static_cast<float>(boss_parts::kMarkSize);
  Picture ding = p.add("results_boss_ding01", {mark, mark}, boss_parts::paintTalkMark);
  boss.children.push_back(spriteObject("ding01", {1.25f, 0.75f, 0}, ding, 0));
  c.bsy = makeTemplate(boss);
}

void addCoins(Content& c) {
  const float size = static_cast<float>(kCoinSize);
  for (int kind = 0; kind < kCoinKinds; ++kind) {
    Picture pic = c.pictures.add(
        "coin" + std::to_string(kind), {size, size},
        paint::inDesignBox(kCoinSize, kCoinSize, [kind](cairo_t* cr) { paintCoin(cr, kind); }));
    ObjectDesc coin = spriteObject("cash" + std::to_string(kind), {}, pic, kCoinOrder);
    coin.tag = "money";
    coin.behaviours.push_back([] { return std::make_unique<Cashs0>(); });
    c.cash.push_back(makeTemplate(coin));
  }
}

struct Line {
  const char* text;
  Voice voice;
};

// Each talk's bubbles in the order they appear. The newest bubble always appears at the same
// place on its speaker's side; the older ones rise above it and fade.
void addBubbles(Content& c, std::vector<Template>& out, const std::vector<Line>& lines, float y,
                Voice left) {
  const Vec2 size{static_cast<float>(kBubbleW), static_cast<float>(kBubbleH)};
  for (size_t k = 0; k < lines.size(); ++k) {
    const Line line = lines[k];
    const bool right = line.voice != left;
    Picture pic = c.pictures.add("speech_" + std::string(line.text), size,
                                 [line, right](cairo_t* cr, double, double) {
                                   paintBubble(cr, line.text, line.voice, right);
                                 });
    ObjectDesc bubble =
        spriteObject("sp" + std::to_string(k), {right ? 1.6f : -1.6f, y, 0}, pic, kBubbleOrder);
    bubble.tag = "sps";
    out.push_back(makeTemplate(bubble));
  }
}

void addSpeech(Content& c) {
  const Voice boss = Voice::Boss, figs = Voice::Figures, two = Voice::Rewards;
  // The boss talk: the boss grumbles, the figures cheer, the boss gives in.
  addBubbles(c, c.speecha,
             {{"Grr... it's full-grown!", boss},
              {"I bumped it all day long!", boss},
              {"Fine... you win this time.", boss},
              {"Hooray! We did it!", figs},
              {"Don't get too proud now.", boss},
              {"Flower power! Yay!", figs},
              {"...Sigh.", boss},
              {"All right, all right.", boss},
              {"You won fair and square.", boss},
              {"Thank you, boss!", figs},
              {"Now off you go, shoo!", boss},
              {"Bye-bye! See you!", figs}},
             -4.3f, figs);
  // The reward figures introduce themselves; the grid welcomes them.
  addBubbles(c, c.speechb,
             {{"Hi! Can we join you?", two},
              {"Welcome to the team!", figs},
              {"We'll be a big help!", two},
              {"Next flower, here we come!", two},
              {"So happy... *sniff*", figs},
              {"Let's go, everyone!", two},
              {"Yay! Off we go!", figs}},
             1.5f, two);
}

void addDressingAndButton(Content& c) {
  Pictures& p = c.pictures;
  const float bw = static_cast<float>(kBannerW), bh = static_cast<float>(kBannerH);
  Picture banner =
      p.add("victory_banner", {bw, bh}, paint::inDesignBox(kBannerW, kBannerH, paintVictoryBanner));
  ObjectDesc dags;
  dags.name = "dags";
  dags.children.push_back(spriteObject("banner", {-0.45f, 8.05f, 0}, banner, kBannerOrder));
  // The ground of the results: its top at y -8.2, under the standing figures' circles, so a
  // landed figure's centre rests below -7.621, where the fall hands it over to the walk.
  ObjectDesc ground;
  ground.name = "ground";
  ground.pos = {0, -8.5f, 0};
  ground.collider.shape = Shape::Box;
  ground.collider.size = {10.8f, 0.6f};
  ground.collider.friction = 0.3f;
  dags.children.push_back(ground);
  c.dagall[3] = makeTemplate(dags);

  const float s = static_cast<float>(kSkipSize);
  Picture skip =
      p.add("skip_button", {s, s}, paint::inDesignBox(kSkipSize, kSkipSize, paintSkipButton));
  ObjectDesc btp = spriteObject("btp", {4.3f, 8.05f, 0}, skip, kButtonOrder);
  btp.collider = tapCircle(0.6f);
  c.btp = makeTemplate(btp);
}

}  // namespace

void addResultsContent(Content& c) {
  addFigures(c);
  addBoss(c);
  addCoins(c);
  addSpeech(c);
  addDressingAndButton(c);
}

}  // namespace bp
