// MainC: the one controller that owns all game state and advances the game once per frame.
//
// The game's "statics" (values every behaviour reads and writes) are plain members here: each
// Game owns one MainC, and behaviours reach it through the Game they are given, so two games
// can live in one process. Operations are defined in the file of the screen they belong to
// (opening/, menu/, battle/, results/, book/, garden/); the frame loop dispatches per state code
// through the slots that each screen fills (core/frame.cpp).
//
// MainC, its field names and the behaviours' names (Test, Wall0, HitN, tr0 … tr10, gz00, gds00,
// myz, igm, Cashs0, Faces0, Flex00, Selfs) are the game's own fixed names and must stay (the
// store's keys and the control protocol's answers use them), though their files are named for
// their role: docs/architecture.md maps each name to its file.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/scene.h"

namespace bp {

struct Game;
struct Content;

// Game state codes (the value of `stage`).
namespace code {
constexpr int kOpening = 0, kMenu = 1, kVersus = 2, kBattle = 3, kCatching = 4, kBossTalk = 5,
              kFall = 6, kTally = 7, kFigureTalk = 8, kLeave = 9, kList = 10, kBook = 11,
              kVictoryFade = 15, kRebuild = 1115, kBossWalk = 115, kGarden = 22, kLockAnim = -1;
}
// Every code the game ever sets.
constexpr std::array<int, 17> kStateCodes = {0, 1,  2,  3,  4,    5,   6,  7, 8,
                                             9, 10, 11, 15, 1115, 115, 22, -1};

// The handlers a screen plugs into the frame loop for its state code.
struct StateSlots {
  std::function<void()> back;     // the back key went down
  std::function<void()> tap;      // the pointer went down
  std::function<void()> hold;     // the pointer is held
  std::function<void()> release;  // the pointer went up
  std::function<void()> step;     // the frame step (phase 4)
};

class MainC {
 public:
  explicit MainC(Game& game);
  MainC(const MainC&) = delete;
  MainC& operator=(const MainC&) = delete;

  // Each field: what it means; after ";" who writes it (files under the repository root).
  // ---- Shared state ("statics") ------------------------------------------------------------
  int ops = 0;    // battle: 0 in play, 1 lost (taps go to the panel); going_broke, battle/panel
  int s = 0;      // figures in the battle (2 … 24, 48); battle/setup, big_battle. Opening: a flag
  int sts = 0;    // two-figure battle: frames since a wall re-aimed a ball; frame, wall_kick
  int stage = 0;  // the game state code (code::); every screen's step and taps
  int score = 200;   // the player's score, 0 … kScoreCap; pot hits, levels, rewards, prices
  bool sge = false;  // request: score change display at the end of the frame; whoever scores
  float spm = 0;     // ball speed of the current battle (from spml); battle/setup, big_battle
  int trget = 0;     // index into tres of the hunted treasure; garden/garden_entry, garden_award
  int trgz0 = 0, trgz1 = 0, trgz2 = 0;  // garden targets: 0 not hit, 1 hit, 2 shown; garden/
  bool isok = false;  // every treasure has been found; garden/garden_award, core/startup

  // ---- Progress (saved by savebook; loaded by core/startup, repaired by progress_check) -----
  int lockn = 1;  // battle pages open, 1 … 12; battle/catch_flights (a first win opens the next)
  int lockm = 1;  // lockn when the last battle began (more now: a page opened); menu/menu_taps
  int lockt = 0;  // pages won at least once, 0 … 12; battle/catch_flights
  int chapter = 0;        // 0, 1 every figure owned, 2 every battle won 8 times; results/
  std::vector<int> amts;  // wins per battle kind (pages, then the 48-figure); victory_fade
  std::vector<int> rn;    // figure ids owned, newest first; a battle draws its figures from it
                          // and gets it back from rf; results/reward, battle/setup, big_battle
  std::vector<int> rf;    // figure ids owned, newest first (rn's full copy); results/reward
  std::vector<int> rm;    // figure ids not owned yet; results/reward, garden/next_mystery_figure
  std::vector<std::vector<int>> flors;  // the book's flowers [battle kind, level], newest first;
                                        // battle/taps, going_broke, book/flower_book_taps
  std::vector<int> cues;  // parallel to flors: -1 left with back key (free), else the level
  int showt = 0;          // 1: a figure was gained, the next battle seats the two newest first;
                          // results/reward sets it, battle/setup clears it
  int firsttime = 0;      // 0 until the first run's defaults are made, then 1; core/startup
  std::vector<int> kidy;  // reward timers of pages 1 … 8 (keys kd0 … kd7); results/reward
  std::vector<int> tres;  // treasures not won yet (0 … 6), the garden's hunt; garden/ (own keys)
  int gdj = 0;            // which garden hint shows on the next visit (0, 1); garden/garden_entry
  int kgtg = 0;           // battles won; results/victory_fade
  int kgad = 0;           // rewarded videos watched to the end; core/score_display (OnAdClose)
  int kgbk = 0;           // battles lost by going broke; core/going_broke

  // ---- Battle and flower state -------------------------------------------------------------
  int levels = 0;  // levels the flower has gained (a win needs 25); battle/growth; menu_taps,
                   // panel and book/ set it at a battle's start (a replant keeps its level)
  int fl = 0;      // the flower's stage, 0 … 6 (levels / 4); battle/growth, book/flower_book_page
  int sc = -1;     // the growth clock: 0 runs (the flower grows), 1 won, -1 neither;
                   // battle/versus_intro, panel, taps, catch_flights, core/going_broke
  int sr = 5;      // the pot's countdown digit, 5 … 1 (a level when it passes 1); battle/growth
  int sx = 0;      // 1 while a growth step of the stage object is pending; battle/growth
  int st = 0;      // frames on the growth clock (a digit every 150); battle/growth
  float upd = 0;   // per-frame scale step of the flower's pulse (battle/growth, book page); the
                   // fade level of the victory fade and the lock animation (results/, menu/)
  int upj = 0;     // the pulse's frame, 0 … 50 (it turns at 50); battle/growth, book page
  float scalea = 0.64f;   // the stage object's scale between pulses; battle/growth, book/
  Obj objs;               // the object that pulses: the flower's stage (battle/, book/); at
                          // start-up the last screen mask (core/startup)
  std::vector<int> rgo;   // figure ids of the battle by index, then the reward figures drawn;
                          // battle/setup, big_battle, results/reward
  std::vector<int> byo;   // indices of caught figures flying to their seats; battle/taps adds,
                          // battle/catch_flights removes the seated
  std::vector<int> blo;   // scratch: the figures seated this frame; battle/catch_flights
  std::vector<int> bzo;   // indices of the seated figures; battle/catch_flights
  std::vector<Vec2> bve;  // seat of each figure in byo, relative to the pot; battle/taps
  int nap = 0;            // figures seated so far (s of them wins); battle/catch_flights
  Vec2 rusho;             // catching: where the wandering pot heads next; battle/growth
  Vec2 vv;                // world point of the last battle tap; battle/taps
  int vsvs = 0;           // the versus intro's frame (battle/versus_intro); the opening's walk leg
  float cr = 0, cg = 0, cb = 0;  // a lost flower's petal colour, for the battles that keep it;
                                 // core/going_broke

  // ---- Talk, results, book and garden state ------------------------------------------------
  int acts = -1;       // the talk's act (-1 none); results/talks, results/talk_animation
  bool overs = true;   // talks: no act is playing; garden: no figure is in flight;
                       // results/talk_animation, talks, garden/garden_throw, garden_landing
  int wtalk = 0;       // frame counter of the running animation: a talk line, the opening, the
                       // lock animation, the victory's pause; results/, opening/, menu/
  int wtime = 0;       // lines said in the current act (3 end it); results/talk_animation
  int gg = 0;          // speech bubbles shown in the talk (results/talks); the coin shower's
                       // frame (results/victory_fade)
  int shows = 0;       // the win for the reward draw: 0 old page, 1 a page opened, 2 every
                       // page won; battle/catch_flights sets it, results/reward clears it
  int ustage = 0;      // flower book: 0 the overview, 1 the pages; book/flower_book_open, taps
  int florpage = 0;    // flower book: the page shown, from 1 (0 none); book/flower_book_open, taps
  int wp = 0;          // price of replanting the page shown (0 free); core/score_display
  int tz = 0;          // garden: frames the figure has been held, up to 100; garden/garden_throw
  bool cnm = false;    // garden: a figure is armed (pressed); garden/garden_throw, garden_entry
  bool islag = false;  // the menu's treasure chest is open (kept in memory only); menu/menu_taps
  int ts = 0;          // notice timer: frames since the notice showed (0 none); notice_timer

  // ---- Score display -----------------------------------------------------------------------
  bool sge0 = false;  // request: score text refresh this frame; whoever changes screens
  int scos = 0;       // the score as last shown (a change label shows score - scos);
                      // core/score_display, core/startup, book/ and garden/ purchases
  std::string sco;    // the digits of the last number drawn; core/score_display (drawNumber)

  // ---- Scratch references ------------------------------------------------------------------
  Obj ka, kb, kc;         // objects being built (battle/setup, opening/, panel, garden/); ka
                          // is also the garden's waiting figure (garden/next_mystery_figure)
  std::vector<Obj> bish;  // kept as the game names it; nothing uses it

  // ---- Constant tables (core/tables.cpp, never written after) ------------------------------
  std::vector<float> ul;    // per flower stage: the pulse's scale step
  std::vector<float> yl;    // per flower stage: the scale a growth step adds
  std::vector<float> xl;    // per flower stage: a lost flower's crack shrink per level missing
  std::vector<float> spml;  // per page 1 … 12: the ball speed
  std::vector<float> trys;  // per treasure: the height of its reveal pieces in the garden
  std::vector<float> listbv0, listbv1, listbv2, listbv3, listbv4, listbv5, listbv6, listbv7,
      listbv8, listbv9, listbv10, listbv11, listbv12;  // seats per battle kind, (x, y) pairs
  std::vector<std::vector<float>> listbvs;             // the thirteen rows above (bvadd)

  // ---- Engine calls ------------------------------------------------------------------------
  void start();  // start-up, once, before the first frame
  void frame();  // one frame of the game

  // Slots keyed by state code; screens fill them when the game is made.
  std::unordered_map<int, StateSlots> slots;
  std::function<void()> otherStep;  // phase 4 for codes without a step of their own
  // True when a tap handler ended the pointer phase early (cleared each frame).
  bool pointerPhaseEnded = false;

  // ---- Core operations ---------------------------------------------------------------------
  void bvadd();
  void savebook();
  void firstRunDefaults();
  // Brings loaded progress into the ranges the game can produce; reports repairs on stderr.
  void checkLoadedProgress();
  // The app goes to the background or its window closes: saves what the next start would lose.
  void putAway();
  // The score never grows past this, however many rewards arrive.
  static constexpr int kScoreCap = 999999999;
  // Battle kind of the current battle: s/2 - 1 for pages, 12 for the 48-figure battle.
  int battleKind() const { return s < 25 ? s / 2 - 1 : 12; }
  // World point of this frame's pointer.
  Vec2 tapPoint() const;

  // Score display (score text refresh, score change display, garden/book labels, ad reward).
  void scoreTextRefresh();
  void scoreChangeDisplay();
  void sge1();
  void OnAdClose(const std::string& scene, const std::string& name, bool award);
  // Draws `value` with the digit templates, digit k of n at place(k, n).
  void drawNumber(int value, const std::array<Template, 10>& digits,
                  const std::function<Vec2(int k, int n)>& place, Vec2 scale = {1, 1});
  void goBroke();
  void colorn();

  // Menu.
  void menuup();
  void menudown();
  void putlocks(int n);

  // Battle.
  void wars(int pg);
  void waytogo(int skr, Obj bbdd);
  void newpot();
  void launch(int i, Obj figure);
  void battleGrowth();  // the growth clock (phase 5)
  void catchFlights();  // phase 4
  void noticeTimer();   // phase 4
  void talkStep();      // phase 4, the dialogue animation
  void talkit(std::string_view bys, std::string_view eorm0, std::string_view eorm1, int nnum);
  void battleRetry();
  void battleToBook();

  // Results and victory.
  void stg();
  void starttalk(int code);
  void endresults();
  void chaptercheck();

  // Character list and book.
  void openlist();
  void bigbattle();
  void openBookOverview();
  void bookoverview();
  void openbook();
  void pricebutton();
  void flbook(int page);
  void showpage();
  void openBookFromLoss();

  // Garden.
  void enterGarden();
  void igm();

  // Pictures by index, bounds-checked: an id the content does not have gives no picture.
  Picture figurePicture(int id) const;
  Picture maskPicture(int id) const;  // the overlay of figure ids 35 … 47
  Picture flowerPicture(int kind, int flowerStage) const;
  const Content& content() const;

  // Platform helpers used by several screens.
  void playMusic();
  void stopMusic();
  void click();  // a button answered a tap: its soft click (sound only)

  Game& g;

  // ---- Screen-private state and helpers --------------------------------------------------
  // Each screen adds what it needs only inside its own section below (small edits, never a
  // rewrite of this file: other screens are edited at the same time).
  // [menu]
  // [battle]
  // [results]
  // [book]
  // [garden]
  // [decor]
};

}  // namespace bp
