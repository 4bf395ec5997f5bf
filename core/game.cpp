#include "core/game.h"

#include "core/screens.h"

namespace bp {

Game::Game(const Settings& s, Platform p)
    : settings(s),
      store(*p.store),
      ads(*p.ads),
      audio(p.audio),
      app(*p.app),
      rng(s.seed),
      content(sharedContent()),
      main(*this) {
  camera.screenW = s.screenW;
  camera.screenH = s.screenH;
  installScreens(main);
}

void Game::start() {
  for (const Template& t : content->initialScene) scene.instantiate(t);
  // "bg0" plays the music from the start.
  if (audio) audio->playMusic();
  main.start();
}

void Game::frame(const Input& in) {
  input = in;
  scene.stepPhysics(*this, kDt);
  main.frame();
  scene.updateBehaviours(*this);
  scene.endFrame();
  ++frameCount;
}

std::shared_ptr<const Content> sharedContent() {
  // Built once per process: templates and paint functions never change after this.
  static const std::shared_ptr<const Content> content = std::make_shared<const Content>();
  return content;
}

}  // namespace bp
