#include "engine/ads.h"

namespace bp {

namespace {

// The card's close button sits in the top-right corner (see drawAdCard).
bool onCloseButton(float nx, float ny) {
  return nx > 0.82f && nx <= 1.f && ny >= 0.f && ny < 0.1f;
}

}  // namespace

void LocalAds::init(const std::string& /*appKey*/, const std::string& /*channel*/) {
  // The local provider needs neither; the key is a secret and is never logged.
  initialised_ = true;
}

bool LocalAds::canShow(const std::string& /*scene*/) {
  return fill_ != AdFill::None;
}

void LocalAds::show(const std::string& scene) {
  // A second show while one is up would restart the countdown under the viewer's finger.
  if (showing_ || !canShow(scene)) return;
  showing_ = true;
  countdown_ = kCountdownFrames;
  scene_ = scene;
}

void LocalAds::tick() {
  if (!showing_) return;
  if (headless_) {
    finish(fill_ == AdFill::Fill);
    return;
  }
  if (fill_ == AdFill::Skip) {
    finish(false);  // the viewer closes it early
    return;
  }
  if (countdown_ > 0) --countdown_;
}

void LocalAds::press(float nx, float ny) {
  if (!showing_ || !onCloseButton(nx, ny)) return;
  finish(countdown_ <= 0 && fill_ != AdFill::Skip);
}

void LocalAds::finish(bool reward) {
  showing_ = false;
  // The callback may show another ad: hand it a copy, not the member it may overwrite.
  std::string scene = scene_;
  closed(scene, "reward", reward);
}

}  // namespace bp
