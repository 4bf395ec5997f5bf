// Entry points of the character list and the flower book not built yet; each moves to its own
// file when it is built.
#include "core/mainc.h"

namespace bp {

void MainC::openlist() {}
void MainC::bigbattle() {}
void MainC::openBookOverview() {}
void MainC::bookoverview() {}
void MainC::openbook() {}
void MainC::pricebutton() {}
void MainC::flbook(int) {}
void MainC::showpage() {}
void MainC::openBookFromLoss() {}

}  // namespace bp
