// The flower book's handlers for the frame loop (state code 11) and helpers its files share.
#pragma once

#include <string>

namespace bp {

class MainC;

void flowerBookTap(MainC& m);   // both views, see flower_book_taps.cpp
void flowerBookBack(MainC& m);  // back to the main menu from either view
void flowerBookStep(MainC& m);  // the breathing of the flower shown

// Name of the flower stage object of stage k ("flor00" … "flor06").
inline std::string flowerStageName(int k) {
  return "flor0" + std::to_string(k);
}

}  // namespace bp
