#include "bot/figure_watch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/mainc.h"

namespace bp::bot {

namespace {

constexpr float kFlightStep = 0.15f;  // a caught figure glides to its seat at this a frame
constexpr float kJump = 1.f;          // more than this in a frame is a jump, not a movement
constexpr int kMaxFigures = 48;

}  // namespace

void FigureWatch::forget() {
  figures_.clear();
  past_.clear();
  glides_.clear();
  seen_ = false;
}

void FigureWatch::look(const View& v) {
  if (seen_ && v.frame() == lastFrame_) return;
  bool consecutive = seen_ && v.frame() == lastFrame_ + 1;
  const bool catching = v.stage() == code::kCatching;
  std::vector<Figure> now;
  for (int i = 0; i < kMaxFigures; ++i) {
    Seen s = v.find("boys" + std::to_string(i));
    if (!s) break;
    Figure f;
    f.index = i;
    f.pos = s.pos();
    f.seated = !s.isRoot();  // a seated figure rides on the flower
    now.push_back(f);
  }
  glides_.resize(now.size(), 0);
  for (size_t i = 0; i < now.size(); ++i) {
    Figure& f = now[i];
    if (consecutive && i < figures_.size()) {
      Vec2 d = f.pos - figures_[i].pos;
      if (length(d) < kJump) f.step = d;
    }
    // Only a tap of the catching phase sends a figure to its seat: in play a ball kicked off a
    // wall can move at that pace too, and it still has to be dodged.
    float len = length(f.step);
    bool glide = catching && !f.seated && std::fabs(len - kFlightStep) < 0.003f;
    glides_[i] = glide ? glides_[i] + 1 : 0;
    f.flying = glides_[i] >= 2;
  }
  if (seen_) {
    past_.insert(past_.begin(), std::move(figures_));
    if (static_cast<int>(past_.size()) > kMemory) past_.pop_back();
  }
  figures_ = std::move(now);
  lastFrame_ = v.frame();
  seen_ = true;
}

const std::vector<Figure>& FigureWatch::figuresAgo(int framesAgo) const {
  if (framesAgo <= 0 || past_.empty()) return figures_;
  // With 4 past looks, asking for 9 frames ago gives past_[3], the oldest.
  size_t k = std::min(static_cast<size_t>(framesAgo), past_.size());
  return past_[k - 1];
}

std::vector<Ball> FigureWatch::balls(int framesAgo) const {
  std::vector<Ball> out;
  for (const Figure& f : figuresAgo(framesAgo))
    if (f.free()) out.push_back({f.pos, f.step});
  return out;
}

}  // namespace bp::bot
