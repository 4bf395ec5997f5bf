// Small helpers about figures shared by every screen that shows them.
#pragma once

#include "engine/scene.h"

namespace bp {

// A figure wears an overlay part exactly when it has a child named "mask". Asking for the part
// itself is what the child-count tests of the game's screens stand for, and it stays right
// whatever number of face parts a figure template carries.
inline bool wearsMask(Obj figure) { return static_cast<bool>(figure.find("mask")); }

// Figures 33 and 34 are drawn in front of the others.
inline bool drawnInFront(int id) { return id == 33 || id == 34; }

}  // namespace bp
