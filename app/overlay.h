// What the window draws over the game, never part of its scene: the speaker on the main menu,
// the hints of a new game, "tap to continue" where a talk waits, and a short notice when the
// progress store has something to say. Each piece is painted with Cairo (the game's lettering
// and style) into a small texture at the screen's density, kept until the density changes, and
// drawn in the 9:16 world's place on the logical screen. The layout and the look are plain
// values, so that what shows where is tested without a window.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/hints.h"
#include "app/preferences.h"
#include "engine/camera.h"
#include "engine/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bp {

// Everything the overlay shows in one frame. Two equal looks draw the same pixels, so a frame
// whose scene and look are unchanged need not be drawn again.
struct OverlayLook {
  bool speaker = false;  // the sound button (main menu)
  Sound sound = Sound::On;
  Hint hint = Hint::None;
  int hintPhase = 0;    // the hint's animation frame
  std::string notice;   // empty: none
  int noticeAlpha = 0;  // 0 … 255
  bool operator==(const OverlayLook&) const = default;
};

// The speaker's place in the world: the top-left corner of the menu, which no menu tap uses
// (the title, a decoration and the sky lie there; the nearest tap, battle page 1, ends 0.4
// below its reach).
constexpr Vec2 kSpeakerCentre{-4.72f, 8.92f};
constexpr float kSpeakerRadius = 0.5f;  // as drawn
constexpr float kSpeakerReach = 0.75f;  // a fingertip's worth around it
// True when the screen point (logical pixels) is on the speaker: the corner up to kSpeakerReach
// right of and below its centre.
bool speakerHit(const Camera& cam, Vec2 screen);

// How long a notice shows, in ticks: it fades in and, at the end, out.
constexpr int kNoticeTicks = 8 * 60;
constexpr int kNoticeFadeTicks = 20;
int noticeAlpha(int age);
// A store message as the player reads it: its first line, the store's own folder left out (its
// file name is enough), begun with a capital.
std::string noticeText(const std::string& message, const std::string& storePath);

// The hint's animation frame for its age: the hand's tap repeats; "tap to continue" fades in
// and then holds still (a waiting screen is not redrawn for nothing).
int hintPhase(Hint hint, int age);

class Overlay {
 public:
  explicit Overlay(SDL_Renderer* sdl);
  ~Overlay();
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  // Draws the look over what is drawn (the renderer's logical size is the camera's screen);
  // areaH is the drawn area's height in real pixels, the density the pieces are painted at.
  void draw(const OverlayLook& look, const Camera& cam, int areaH);

 private:
  SDL_Renderer* sdl_;
  double ppu_ = 0;  // real pixels per world unit the pieces were painted at
  std::map<std::string, SDL_Texture*> pieces_;
};

}  // namespace bp
