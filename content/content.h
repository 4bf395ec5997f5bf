// The scene content: every object template and sprite list the game uses, and the pictures they
// show (painted by code). Each screen adds its own entries from its own file (content/*.cpp);
// a template nobody filled yet stays null and instantiates nothing.
#pragma once

#include <array>
#include <vector>

#include "engine/pictures.h"
#include "engine/scene.h"

namespace bp {

struct Content {
  Pictures pictures;

  // The initial scene, made before start-up, each entry a root object: the background, "bg0"
  // (the music), "bar0"/"bar1", the walls "wall00" … "wall03", "text00".
  std::vector<Template> initialScene;

  // Templates, by the game's own names. Each line: what it makes (its root's name); in
  // parentheses the content/ file that fills it; after ";" who makes objects of it.
  Template opens;  // the opening's story root "opp" (opening_art); core/startup
  Template menus;  // the main menu "menu": backdrop, buttons, page names (menu_art); menu/
  Template masks;  // a bar over the screen outside the 9:16 area (initial_scene); core/startup
  Template locks;  // a lock icon over a battle button (menu_art); menu/, opening/, book/
  Template ptn0;   // chapter 1's "collection complete" stars (menu_art); menu/menu_screen
  Template gate;   // the chapter-2 menu's garden gate (garden_displays); menu/menu_screen
  std::array<Template, 8> trs;  // the treasure displays tr00 … tr60, [7] the chest's content
                                // "tr70" (garden_displays); menu/menu_screen, menu_taps
  Template vsa;   // the versus intro's burst "vs00" (battle_panel); menu/menu_taps, book/
  Template vsb;   // the versus ribbon "vsbol", page titles s1 … s13 (battle_panel); menu/, book/
  Template bal1;  // a battle figure as a ball "boys<i>" (battle_art); battle/setup, big_battle
  Template bal2;  // the worn item "mask" of figures 35 … 47 (figures); every screen with figures
  Template bal3;  // the opening's small figure copies "bygo<i>" (opening_art); opening/
  Template bal4;  // the still figure of a lost battle (battle_art); core/going_broke
  Template bey;   // the worn item on a ball (battle_art); battle/, garden/next_mystery_figure
  Template buy;   // the battle boss "boss0" (battle_boss); battle/setup, big_battle
  Template bty;   // the opening's boss (opening_art); opening/
  Template bfy;   // the opening's figures "baby0", "baby1" (opening_art); opening/
  Template bby;   // a standing figure of the victory (results_art); results/victory_rebuild
  Template bsy;   // the beaten boss of the results (results_art); results/victory_rebuild
  Template bcy;   // a results-grid figure, sparkling eyes (results_art); results/tally
  Template bdy;   // a results-grid figure, glad smile (results_art); results/tally
  Template bvy;   // a figure's copy in a list cell (book_art); book/list_screen
  Template listboy;               // the character list's board (book_art); book/list_screen
  Template lists;                 // a cell of the character list (book_art); book/list_screen
  std::array<Template, 8> florx;  // [0] the pot "flor" with its countdown digits (battle_pot),
                                  // [1 … 7] the flower's stages flor00 … flor06 (battle_flowers);
                                  // battle/setup, growth, book/flower_book_page
  std::array<Template, 8> cracks;  // [0 … 6] a lost battle's cracked pot by stage (battle_pot),
                                   // [7] the opening's (opening_art); core/going_broke, opening/
  Template btn;                    // the lost battle's panel "bt0" (battle_panel); core/going_broke
  Template btp;                    // the results' skip button "btp" (results_art); results/talks
  Template bt2;                    // flower book: the next-page button (book_art); book/
  Template bt3;                    // flower book: the back button (book_art); book/
  Template btn4;  // flower book: the replant button "bt4" (book_art); book/, core/score_display
  Template btn5;  // flower book: the ad button "bt5" (book_art); book/flower_book_open
  std::array<Template, 4> pricePlate;  // behind a book page's price of 1 … 4 digits
                                       // (book_art); core/score_display
  std::array<Template, 13> sfl;        // book overview: a win icon per battle kind (book_art)
  // Dressings "dags": [0] the empty book's hint, [4] the list's hint (book_art); [1] the won
  // battle's garland, [2] the book's corners, [5 … 8] meadows by richness (battle_dressing);
  // [3] the results' (results_art). battle/, book/, results/talks
  std::array<Template, 9> dagall;
  std::vector<Template> speecha;  // the boss talk's speech bubbles (results_art); results/talks
  std::vector<Template> speechb;  // the figures' talk's bubbles (results_art); results/talks
  std::vector<Template> cash;     // the coins of the victory shower (results_art); victory_fade
  Template garden0;               // the garden root "gden" (garden_art); garden/garden_entry
  Template mys;  // the mystery figure "mys0" (garden_art); garden/next_mystery_figure
  std::array<Template, 7> treasure;  // a treasure won in the garden (garden_art); garden_award
  std::array<Template, 3> gz;  // the garden targets "gz10", "gz11", "gz12" (garden_art, in gden)
  std::vector<Template> flrs;  // the garden's flower marks (garden_art); garden/mystery_figure
  Template xgs;  // the "no video" notice, a Selfs (menu_art); menu/, battle/panel, book/, garden/
  std::array<Template, 10> scores;  // the big score's digits 0 … 9 (menu_art); score_display
  std::array<Template, 10> scns;    // small digits: wins, prices (menu_art); core/score_display
  std::array<Template, 10> scpls;   // a score change label's digits (menu_art); score_display
  Template nja;                     // a score change label's "+" (menu_art); core/score_display
  Template njan;                    // a score change label's "-" (menu_art); core/score_display

  // Shared face parts drawn on top of every figure: open, happy, surprised, closed, crying …
  // eyes[k] is the picture of the part "eye"+k, mouths[k] of "mou"+k; talkMark of "ding00".
  std::array<Picture, 9> eyes{};
  std::array<Picture, 12> mouths{};
  Picture talkMark = kNoPicture;

  std::array<Picture, 48> images{};    // the 48 figure bodies (figures); figurePicture
  std::array<Picture, 13> images01{};  // the items figures 35 … 47 wear (figures); maskPicture
  std::array<Picture, 91> fls{};       // flower stages, 7 per battle kind (battle_flowers)

  Content();
};

// Each screen's content, defined in its own file.
void addSceneContent(Content& c);    // content/initial_scene.cpp
void addMenuContent(Content& c);     // content/menu_art.cpp
void addFigureContent(Content& c);   // content/figures.cpp
void addBattleContent(Content& c);   // content/battle_art.cpp
void addResultsContent(Content& c);  // content/results_art.cpp
void addBookContent(Content& c);     // content/book_art.cpp
void addGardenContent(Content& c);   // content/garden_art.cpp
void addOpeningContent(Content& c);  // content/opening_art.cpp
// What each screen's pictures lead to (Pictures::leadsTo), once every screen's are added.
void addPaintAhead(Content& c);  // content/paint_ahead.cpp

}  // namespace bp
