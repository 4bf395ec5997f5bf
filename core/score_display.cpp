// Score display and score changes: the score text refresh (menu, lock animation and book), the
// score change display with its floating label, the garden and book labels, and the ad reward.
// Every number is a row of digit objects rebuilt from scratch, centred on a fixed point.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/game.h"
#include "core/mainc.h"
#include "decor/floating_label.h"

namespace bp {

namespace {

// Decimal text without sign or leading zeros.
std::string digitsOf(int value) {
  return std::to_string(std::llabs(static_cast<long long>(value)));
}

float half(int n) {
  return static_cast<float>(n / 2);
}

bool even(int n) {
  return n % 2 == 0;
}

// Figures, flowers and wins counted on the menu. Lists shorter than the thirteen battle kinds
// (a game not started yet) count what they hold.
int flowersGrown(const MainC& m) {
  int sum = 0;
  for (size_t j = 0; j < m.amts.size() && j < 13; ++j) sum += m.amts[j];
  return sum + static_cast<int>(m.flors.size());
}

void drawMenuNumbers(MainC& m) {
  const Content& c = m.content();
  m.drawNumber(m.score, c.scores,
               [](int k, int n) {
                 return Vec2{(k - half(n)) * 1.2f + (even(n) ? 0.6f : 0.f), -3.53f};
               },
               {1.8f, 1.8f});
  if (m.chapter > 1) return;
  m.drawNumber(static_cast<int>(m.rn.size()), c.scns, [](int k, int n) {
    return Vec2{n == 2 ? 2.1f + 0.38f * k : 2.29f, -1.15f};
  });
  m.drawNumber(flowersGrown(m), c.scns, [](int k, int n) {
    return Vec2{(k - half(n)) * 0.38f + (even(n) ? 2.99f : 2.8f), 0.45f};
  });
}

void drawBookNumbers(MainC& m) {
  const Content& c = m.content();
  if (m.ustage != 0) {
    if (m.flors.empty() || m.score >= m.wp) return;
    // Rewarded ads still needed, 200 each.
    int needed = (m.wp - m.score + 199) / 200;
    m.drawNumber(needed, c.scns,
                 [](int k, int n) {
                   return Vec2{n == 2 ? 3.7f + 0.6f * k : 4.f, -6.5f};
                 },
                 {1.5f, 1.5f});
    return;
  }
  for (int j = 0; j <= 12 && j < static_cast<int>(m.amts.size()); ++j) {
    float y = j < 12 ? 7.f - 1.4f * j : 8.4f;
    m.drawNumber(m.amts[j], c.scns, [y](int k, int n) {
      return Vec2{(k - half(n)) * 0.38f + (even(n) ? -4.4f : -4.59f), y};
    });
  }
}

// The floating label at the pot: how much the score just changed, rising and fading away.
void showChangeLabel(MainC& m) {
  const Content& c = m.content();
  Scene& scene = m.g.scene;
  int side = m.g.rng.range(0, 2);
  const std::string text = digitsOf(m.scos - m.score);
  const int n = static_cast<int>(text.size());
  Obj pot = scene.find("flor");
  if (!pot) return;  // no pot to float from (the change happened off the battle screen)
  Vec3 f = pot.pos();
  float x0 = side == 1 ? f.x + 0.6f : f.x - 1.27f + (n == 1 ? 0.32f : 0.f);
  const float y = f.y + 1;
  const bool gain = m.scos < m.score;

  Obj sign = scene.instantiate(gain ? c.nja : c.njan);
  if (!gain) sign.setScale({0.5f, 0.5f});
  sign.add<Selfs>();
  sign.setPos(Vec3{x0, y, 0});

  for (int i = 1; i <= n; ++i) {
    Obj d = scene.instantiate(c.scpls[text[i - 1] - '0']);
    d.add<Selfs>();
    d.setScale({0.5f, 0.5f});
    d.setColor(gain ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    d.setPos(Vec3{x0 + 0.32f * i, y, 0});
  }
}

void bookPrice(MainC& m) {
  const Content& c = m.content();
  const int page = m.florpage - 1;
  if (page < 0 || page >= static_cast<int>(m.cues.size()) ||
      page >= static_cast<int>(m.flors.size()) || m.flors[page].empty()) {
    m.wp = 0;  // no page shown: nothing to buy
    return;
  }
  const int cue = m.cues[page];
  if (cue < 0) {
    m.wp = 0;  // left with the back key: replanting is free
    return;
  }
  const int64_t kind = m.flors[page][0];
  const int64_t price = (20 * kind + 50) * (cue / 4 + 1) + 10 * static_cast<int64_t>(cue);
  m.wp = static_cast<int>(std::min<int64_t>(price, 3000));
  if (m.score < m.wp) return;

  const int n = static_cast<int>(digitsOf(m.wp).size());
  const float h = half(n) * 0.66f;
  const float digitShift = even(n) ? 0.66f : 0.33f;
  const float signX = even(n) ? -h : -h - 0.33f;
  m.drawNumber(m.wp, c.scpls, [digitShift](int k, int n) {
    return Vec2{(k - half(n)) * 0.66f + digitShift, -4.f};
  });
  Obj sign = m.g.scene.instantiate(c.njan);
  sign.setPos(Vec3{signX, -4.f, 0});
  // A plate behind the price keeps it readable over the dark pot; it goes with the sign.
  if (n >= 1 && n <= static_cast<int>(c.pricePlate.size())) {
    Obj plate = m.g.scene.instantiate(c.pricePlate[n - 1]);
    plate.setPos(Vec3{0, -4.f, 0});
    plate.setParent(sign);
  }
}

void gardenLabels(MainC& m) {
  Scene& scene = m.g.scene;
  Obj buy = scene.find("gden/gdsd"), ad = scene.find("gden/gdsa");
  bool drawScore = false;
  if (m.isok) {
    buy.setOrder(-1);
    ad.setOrder(-1);
    drawScore = true;
  } else if (m.score < 50) {
    ad.setOrder(8);
    buy.setOrder(-1);
  } else if (m.score >= 1000) {
    ad.setOrder(-1);
    buy.setOrder(8);
  } else {
    ad.setOrder(-1);
    buy.setOrder(-1);
    drawScore = true;
  }
  if (drawScore)
    m.drawNumber(m.score, m.content().scpls, [](int k, int) { return Vec2{0.7f * k - 4.6f, 9.f}; });
}

}  // namespace

void MainC::drawNumber(int value, const std::array<Template, 10>& digits,
                       const std::function<Vec2(int k, int n)>& place, Vec2 scale) {
  sco = digitsOf(value);
  const int n = static_cast<int>(sco.size());
  for (int k = 0; k < n; ++k) {
    Obj d = g.scene.instantiate(digits[sco[k] - '0']);
    d.setScale(scale);
    Vec2 p = place(k, n);
    d.setPos(Vec3{p.x, p.y, 0});
  }
}

void MainC::scoreTextRefresh() {
  g.scene.destroyTag("number");
  if (score < 0) score = 0;
  if (stage == code::kMenu || stage == code::kLockAnim)
    drawMenuNumbers(*this);
  else if (stage == code::kBook)
    drawBookNumbers(*this);
  sge0 = false;
}

void MainC::scoreChangeDisplay() {
  const Content& c = content();
  g.scene.destroyTag("number");
  if (score < 1) goBroke();
  drawNumber(score, c.scores, [](int k, int n) {
    return Vec2{(k - half(n)) * 0.66f + (even(n) ? 0.33f : 0.f), 8.8f};
  });
  if (scos != score) {
    showChangeLabel(*this);
    scos = score;
  }
  sge = false;
}

void MainC::sge1() {
  g.scene.destroyTag("plus");
  if (stage == code::kBook)
    bookPrice(*this);
  else if (stage == code::kGarden)
    gardenLabels(*this);
}

void MainC::OnAdClose(const std::string& /*scene*/, const std::string& /*name*/, bool award) {
  if (!award) return;
  if (kgad < kScoreCap) kgad += 1;
  // However many ads are watched, the score stays far from overflowing.
  score = score > kScoreCap - 200 ? kScoreCap : score + 200;
  scos = score;  // the reward shows no change label
  if (stage == code::kBattle) {
    sge = true;
  } else if (stage == code::kGarden) {
    sge1();
  } else {
    sge0 = true;
    // The ad button is swapped for the replant button only where it stands: on a page that
    // could not be paid for. Elsewhere in the book (the overview, an empty page) no replant
    // button may appear.
    Obj adButton = g.scene.find("bt5");
    if (stage == code::kBook && score >= wp && adButton && !adButton.pending()) {
      adButton.destroy();
      g.scene.instantiate(content().btn4, "bt4");
      sge1();
    }
  }
}

}  // namespace bp
