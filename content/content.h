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

  Template opens, menus, masks, locks, ptn0, gate;
  std::array<Template, 8> trs;
  Template vsa, vsb;
  Template bal1, bal2, bal3, bal4, bey, buy, bty, bfy;
  Template bby, bsy, bcy, bdy;
  Template bvy, listboy, lists;
  std::array<Template, 8> florx;
  std::array<Template, 8> cracks;
  Template btn, btp, bt2, bt3, btn4, btn5;
  std::array<Template, 4> pricePlate;  // behind a book page's price of 1 … 4 digits
  std::array<Template, 13> sfl;
  std::array<Template, 9> dagall;
  std::vector<Template> speecha, speechb, cash;
  Template garden0, mys;
  std::array<Template, 7> treasure;
  std::array<Template, 3> gz;  // the garden targets "gz10", "gz11", "gz12"
  std::vector<Template> flrs;  // the garden's flower marks
  Template xgs;
  std::array<Template, 10> scores, scns, scpls;
  Template nja, njan;

  // Shared face parts drawn on top of every figure: open, happy, surprised, closed, crying …
  // eyes[k] is the picture of the part "eye"+k, mouths[k] of "mou"+k; talkMark of "ding00".
  std::array<Picture, 9> eyes{};
  std::array<Picture, 12> mouths{};
  Picture talkMark = kNoPicture;

  std::array<Picture, 48> images{};
  std::array<Picture, 13> images01{};
  std::array<Picture, 91> fls{};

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
