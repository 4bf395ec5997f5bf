// Each screen fills its slots of MainC's frame loop from its own folder.
#pragma once

namespace bp {

class MainC;

void installMenu(MainC& m);    // menu/
void installBattle(MainC& m);  // battle/
void installBook(MainC& m);    // book/ (results, victory, list, flower book)
void installGarden(MainC& m);  // garden/
void installDecor(MainC& m);   // decor/ (opening, lock animation)

inline void installScreens(MainC& m) {
  installMenu(m);
  installBattle(m);
  installBook(m);
  installGarden(m);
  installDecor(m);
}

}  // namespace bp
