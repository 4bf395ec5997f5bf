// Each screen fills its slots of MainC's frame loop from its own folder.
#pragma once

namespace bp {

class MainC;

void installMenu(MainC& m);     // menu/ (the menu and its lock animation)
void installBattle(MainC& m);   // battle/
void installResults(MainC& m);  // results/ (victory sequence and results)
void installBook(MainC& m);     // book/ (character list and flower book)
void installGarden(MainC& m);   // garden/
void installOpening(MainC& m);  // opening/

inline void installScreens(MainC& m) {
  installMenu(m);
  installBattle(m);
  installResults(m);
  installBook(m);
  installGarden(m);
  installOpening(m);
}

}  // namespace bp
