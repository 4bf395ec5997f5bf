// The rewarded-video ad service, and the local provider the desktop build ships.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bp {

// Called when an ad closes: scene identifier, a name, and whether it was watched to the end.
using AdCloseFn =
    std::function<void(const std::string& scene, const std::string& name, bool reward)>;

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void init(const std::string& appKey, const std::string& channel) = 0;
  virtual void preload() = 0;
  virtual bool canShow(const std::string& scene) = 0;
  // Shows the ad; the close callback reports the outcome later, between frames.
  virtual void show(const std::string& scene) = 0;
  void setOnClose(AdCloseFn fn) { onClose_ = std::move(fn); }

  // True while an ad covers the game: the game does not tick.
  virtual bool covering() const { return false; }

 protected:
  void closed(const std::string& scene, const std::string& name, bool reward) {
    if (onClose_) onClose_(scene, name, reward);
  }

 private:
  AdCloseFn onClose_;
};

// How the local provider answers: fill = can show and rewards; none = cannot show;
// skip = can show, but the viewer closes it early (no reward).
enum class AdFill { Fill, None, Skip };

// The desktop's local rewarded video. Headless, a shown ad closes after one frame (tick()).
// In a window it is a full-screen card with a countdown and a close button; closing before the
// countdown ends gives no reward.
class LocalAds : public AdService {
 public:
  explicit LocalAds(AdFill fill = AdFill::Fill, bool headless = true)
      : fill_(fill), headless_(headless) {}
  void init(const std::string& appKey, const std::string& channel) override;
  void preload() override {}
  bool canShow(const std::string& scene) override;
  void show(const std::string& scene) override;
  bool covering() const override { return showing_; }

  void setFill(AdFill f) { fill_ = f; }
  AdFill fill() const { return fill_; }
  bool initialised() const { return initialised_; }

  // Advances a shown ad by one frame of 1/60 s; headless it closes on its first tick.
  void tick();
  // Window mode: a press at the card's close button (normalised 0..1 screen coordinates).
  void press(float nx, float ny);
  // Window mode: seconds left on the countdown, for drawing the card.
  float secondsLeft() const { return countdown_ / 60.f; }
  static constexpr int kCountdownFrames = 5 * 60;

 private:
  void finish(bool reward);
  AdFill fill_;
  bool headless_;
  bool initialised_ = false;
  bool showing_ = false;
  int countdown_ = 0;
  std::string scene_;
};

}  // namespace bp
