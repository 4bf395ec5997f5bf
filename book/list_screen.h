// The character list's handlers for the frame loop (state code 10).
#pragma once

#include "engine/math.h"

namespace bp {

class MainC;

// Where the list shows figure id n: 5 columns, 10 rows, id 0 top-left.
Vec2 listCell(int n);

void listTap(MainC& m);   // the final-battle emblem, once the collection is complete
void listBack(MainC& m);  // back to the main menu

}  // namespace bp
