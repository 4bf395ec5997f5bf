// MainC: the one controller that owns all game state and advances the game once per frame.
//
// The game's "statics" (values every behaviour reads and writes) are plain members here: each
// Game owns one MainC, and behaviours reach it through the Game they are given, so two games
// can live in one process. Operations are defined in the file of the screen they belong to
// (opening/, menu/, battle/, results/, book/, garden/); the frame loop dispatches per state code
// through the slots that each screen fills (core/frame.cpp).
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

  // ---- Shared state ("statics") ------------------------------------------------------------
  int ops = 0;                          // in battle: 0 in play, 1 lost (the panel answers taps)
  int s = 0;                            // figures in the current battle; a flag in the opening
  int sts = 0;                          // frames of a two-figure battle
  int stage = 0;                        // the game state code
  int score = 200;                      // the player's score
  bool sge = false;                     // request: score change display at the end of the frame
  float spm = 0;                        // ball speed of the current battle
  int trget = 0;                        // index into tres of the hunted treasure
  int trgz0 = 0, trgz1 = 0, trgz2 = 0;  // garden targets: 0 not hit, 1 hit, 2 shown
  bool isok = false;                    // every treasure has been found

  // ---- Progress (saved by savebook) --------------------------------------------------------
  int lockn = 1;
  int lockm = 1;
  int lockt = 0;
  int chapter = 0;
  std::vector<int> amts;
  std::vector<int> rn, rf, rm;
  std::vector<std::vector<int>> flors;  // [battle kind, level], newest first
  std::vector<int> cues;                // parallel to flors: -1 left with back key, else level
  int showt = 0;
  int firsttime = 0;
  std::vector<int> kidy;
  std::vector<int> tres;
  int gdj = 0;
  int kgtg = 0, kgad = 0, kgbk = 0;

  // ---- Battle and flower state -------------------------------------------------------------
  int levels = 0;
  int fl = 0;
  int sc = -1;
  int sr = 5;
  int sx = 0;
  int st = 0;
  float upd = 0;
  int upj = 0;
  float scalea = 0.64f;
  Obj objs;
  std::vector<int> rgo, byo, blo, bzo;
  std::vector<Vec2> bve;
  int nap = 0;
  Vec2 rusho;
  Vec2 vv;
  int vsvs = 0;
  float cr = 0, cg = 0, cb = 0;

  // ---- Talk, results, book and garden state ------------------------------------------------
  int acts = -1;
  bool overs = true;
  int wtalk = 0;
  int wtime = 0;
  int gg = 0;
  int shows = 0;
  int ustage = 0;
  int florpage = 0;
  int wp = 0;
  int tz = 0;
  bool cnm = false;
  bool islag = false;
  int ts = 0;

  // ---- Score display -----------------------------------------------------------------------
  bool sge0 = false;
  int scos = 0;
  std::string sco;

  // ---- Scratch references ------------------------------------------------------------------
  Obj ka, kb, kc;
  std::vector<Obj> bish;

  // ---- Constant tables ---------------------------------------------------------------------
  std::vector<float> ul, yl, xl, spml, trys;
  std::vector<float> listbv0, listbv1, listbv2, listbv3, listbv4, listbv5, listbv6, listbv7,
      listbv8, listbv9, listbv10, listbv11, listbv12;
  std::vector<std::vector<float>> listbvs;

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
