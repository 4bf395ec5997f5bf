// MainC's small shared helpers: the pointer's world point, pictures by index, music and clicks.
#include "core/mainc.h"

#include "core/game.h"

namespace bp {

// Game::frame stores the input before MainC's frame runs, so handlers get the current frame's
// position.
Vec2 MainC::tapPoint() const {
  return g.camera.screenToWorld(g.input.screen);
}

const Content& MainC::content() const {
  return *g.content;
}

// The sign test comes first and the size is cast to int, so a negative id is never compared as a
// huge unsigned number.
Picture MainC::figurePicture(int id) const {
  const auto& im = g.content->images;
  return id >= 0 && id < static_cast<int>(im.size()) ? im[id] : kNoPicture;
}

// Overlays are stored from index 0: id 35 gives 0, id 47 gives 12, and id 34 gives -1 and so no
// picture.
Picture MainC::maskPicture(int id) const {
  const auto& im = g.content->images01;
  int k = id - 35;
  return k >= 0 && k < static_cast<int>(im.size()) ? im[k] : kNoPicture;
}

// The list is flat with seven stages per kind: kind 2 at stage 3 is 7 * 2 + 3 = 17. The stage
// needs its own check, since kind 0 at stage 7 would otherwise land on kind 1's first picture.
Picture MainC::flowerPicture(int kind, int flowerStage) const {
  const auto& f = g.content->fls;
  int k = 7 * kind + flowerStage;
  return kind >= 0 && flowerStage >= 0 && flowerStage < 7 && k < static_cast<int>(f.size())
             ? f[k]
             : kNoPicture;
}

// Needs both the "bg0" object in the scene and an audio service; lacking either, the call does
// nothing.
void MainC::playMusic() {
  if (g.scene.find("bg0") && g.audio) g.audio->playMusic();
}

void MainC::click() {
  if (g.audio) g.audio->play(Sfx::Click);
}

void MainC::stopMusic() {
  if (g.scene.find("bg0") && g.audio) g.audio->stopMusic();
}

}  // namespace bp
