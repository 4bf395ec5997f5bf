/*
 * Registers the state handlers through two installers; they fill different slots, so either may
 * run first.
 */
#include "core/mainc.h"
#include "core/screens.h"

namespace bp {

void installVictoryAndResults(MainC& m);  // book/results_install.cpp
void installListAndBook(MainC& m);        // book/list_install.cpp

void installBook(MainC& m) {
  installVictoryAndResults(m);
  installListAndBook(m);
}

}  // namespace bp
