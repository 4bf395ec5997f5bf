// Entry points of the battle not built yet; each moves to its own file when it is built.
#include "core/mainc.h"

namespace bp {

void MainC::goBroke() {}
void MainC::colorn() {}
void MainC::wars(int) {}
void MainC::waytogo(int, Obj) {}
void MainC::newpot() {}
void MainC::launch(int, Obj) {}
void MainC::battleGrowth() {}
void MainC::catchFlights() {}
void MainC::battleRetry() {}
void MainC::battleToBook() {}

}  // namespace bp
