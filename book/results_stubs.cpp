// Entry points of the victory sequence, results and talks not built yet; each moves to its own
// file when it is built.
#include "core/mainc.h"

namespace bp {

void MainC::talkStep() {}
void MainC::talkit(std::string_view, std::string_view, std::string_view, int) {}
void MainC::stg() {}
void MainC::starttalk(int) {}
void MainC::endresults() {}
void MainC::chaptercheck() {}

}  // namespace bp
