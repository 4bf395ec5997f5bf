// What the main menu (state 1) does with a tap and with the back key.
#pragma once

namespace bp {

class MainC;

// Tests the menu's hit areas in a fixed order and acts on the first that holds the tap.
void menuTap(MainC& m);
// Saves every progress key, then quits.
void menuBack(MainC& m);

}  // namespace bp
