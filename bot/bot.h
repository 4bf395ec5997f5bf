// The player bot: plays Bloompot the way a person does. Each frame it looks at what the screen
// shows (a View: objects by the names a player knows them by, their places and whether they
// are drawn, the screen's state and the score) and answers with the next frame's input: taps,
// holds and the back key. It never writes game state; its input goes through the same frame as
// a player's touch.
//
// What it does, screen by screen: the menu (bot/menu_play.cpp) picks the newest page most of
// the time and an older one sometimes, watches an ad when broke, opens the book to replant and
// the list for the 48-figure battle once the collection is complete, and the gate in chapter 2;
// the battle (bot/battle_play.cpp) keeps the pot out of the balls' paths and catches the
// figures when the flower is full-grown, and after a loss watches ads, retries or goes to the
// book; the talks (bot/results_play.cpp) are tapped through or skipped; the book and the list
// (bot/book_play.cpp); the garden (bot/garden_play.cpp) throws with varied holds and buys a
// treasure when it can.
#pragma once

#include <array>
#include <cstdint>

#include "bot/dodge.h"
#include "bot/figure_watch.h"
#include "bot/pointer.h"
#include "bot/view.h"
#include "engine/input.h"
#include "engine/rng.h"

namespace bp {

struct Game;

struct BotConfig {
  uint64_t seed = 1;
  // A typical player's limits: a press every 8 frames at most (7.5 taps a second), the balls
  // seen as they were 9 frames (0.15 s) ago, and a battle tap landing up to 0.3 world units
  // from where it was meant.
  int tapGap = 8;
  int reactionFrames = 9;
  float aimError = 0.3f;
  bot::DodgeRules dodge;
  float newestShare = 0.8f;  // how often the menu pick is the newest (or least won) page
  float bookShare = 0.5f;    // how often a lost battle whose flower grew goes to the book
  int comfortScore = 200;    // below this the bot watches ads before a battle
  bool skipTalks = true;     // tap the skip button when there is one
  // 0: the bot chooses; 1 … 12: always this battle page; 13: always the 48-figure battle.
  int onlyPage = 0;
};

// What the bot has done, as it saw it happen.
struct BotStats {
  int battles = 0;  // battles started (retries included)
  int wins = 0;
  int losses = 0;
  int adsWatched = 0;  // ads after which the score rose
  int replants = 0;
  int throws = 0;
  int buys = 0;
};

class Bot {
 public:
  explicit Bot(BotConfig config = {});

  // The input of the next frame, from what the game shows now.
  Input next(const Game& game);

  const BotStats& stats() const { return stats_; }
  const BotConfig& config() const { return config_; }
  // Wins the bot has seen per battle kind (0 … 11 pages, 12 the 48-figure battle).
  const std::array<int, 13>& winsSeen() const { return winsSeen_; }
  // The bot has seen every treasure on the menu: nothing more to win.
  bool done() const { return done_; }

 private:
  void onScreenChange(const bot::View& v, int from, int to);
  void playMenu(const bot::View& v);
  void playBattle(const bot::View& v);
  void dodge(const bot::View& v);
  void catchFigures(const bot::View& v);
  void playPanel(const bot::View& v);
  void playTalk(const bot::View& v);
  void playBook(const bot::View& v);
  void playList(const bot::View& v);
  void playGarden(const bot::View& v);

  int choosePage(const bot::View& v);
  // Taps an ad button; the next frames tell whether the ad paid.
  void watchAd(const bot::View& v, bot::Seen button);
  bool adsLookAvailable(const bot::View& v) const;
  // A tap in battle, off by up to aimError.
  void battleTap(Vec2 world);

  BotConfig config_;
  Rng rng_;
  bot::Pointer pointer_;
  bot::FigureWatch figures_;
  BotStats stats_;
  std::array<int, 13> winsSeen_{};

  int stage_ = 0;             // the screen seen last frame
  int onScreen_ = 0;          // frames on this screen
  int battleKind_ = -1;       // the kind of the battle being played, told by its figure count
  int keptFlowers_ = 0;       // flowers the bot saw go to the book and has not replanted
  int wait_ = 0;              // frames to look before the next move on this screen
  int adScore_ = -1;          // score before an ad tap; -1: no ad pending
  int adWait_ = 0;            // frames left to see an ad's reward
  uint64_t noAdsUntil_ = 0;   // an ad did not come: do not ask again before this frame
  bool bookVisited_ = false;  // opened the book since the last battle
  int pageTurns_ = 0;
  int wantScore_ = 0;       // saving up to this for the kept flower seen last in the book
  bool fromLoss_ = false;   // the book was opened from a lost battle
  bool panelSeen_ = false;  // the panel of this lost battle has been counted
  bool done_ = false;
  uint64_t lastFrame_ = ~0ull;
  std::array<uint64_t, 48> tappedAt_{};  // when each figure was last tapped to catch it
};

}  // namespace bp
