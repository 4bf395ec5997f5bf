// The web build's options: the page's query string (?seed=5&ads=none&screen=540x960&control=1)
// read the way the desktop reads its command line, so both check values alike.
#pragma once

#include <string>
#include <string_view>

#include "app/options.h"

namespace bp {

struct WebOptions {
  Options options;
  // control=1: a test drives the game through the control protocol; no real-time ticking.
  bool control = false;
};

// Reads `query` (with or without its leading '?'; percent-escapes and '+' decoded). seed, ads
// and screen mean what --seed, --ads and --screen mean; control=1 asks for the control mode,
// which also runs the game as the headless one does (an ad closes on its next frame, no sound),
// so its answers match `--headless --control`. Other keys are left alone: a link may carry
// anything. The store is always `storePath`: the page cannot point it elsewhere. On a bad
// value returns false with the desktop's message in *error and *out left at the defaults.
bool webOptionsFromQuery(std::string_view query, const std::string& storePath, WebOptions* out,
                         std::string* error);

}  // namespace bp
