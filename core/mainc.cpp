// Construction of MainC: the initial values are the member initialisers; this file builds the
// constant tables.
#include "core/mainc.h"

#include "core/game.h"

namespace bp {

MainC::MainC(Game& game) : g(game) {
  ul = {0.006f, 0.003f, 0.0015f, 0.0012f, 0.001f, 0.0008f, 0.0005f};
  yl = {0.12f, 0.15f, 0.12f, 0.1f, 0.08f, 0.08f, 0.04f};
  xl = {0.007f, 0.1f, 0.066f, 0.091f, 0.068f, 0.055f, 0.04f};
  spml = {13, 11, 8.2f, 7.2f, 6.6f, 5.6f, 5.1f, 4.6f, 4.3f, 4.2f, 4, 3.6f};
  trys = {-2.65f, -2.9f, -2.9f, -3.25f, -3.44f, -2.93f, -3.18f};

  // Seat layouts of caught figures, (x, y) pairs relative to the pot.
  listbv0 = {-1.5f, 12, 1.5f, 12};
  listbv1 = {-1.5f, 12.15f, 1.5f, 12.15f, 0, 13.65f, 0, 10.65f};
  listbv2 = {0, 9.7f, -0.7f, 10.6f, 0.7f, 10.6f, -1.4f, 11.5f, 0, 11.5f, 1.4f, 11.5f};
  listbv3 = {-2.15f, 13.7f,  2.15f, 13.7f, -2.15f, 9.4f,   2.15f, 9.4f,
             -3,     11.55f, 3,     11.5f, 0,      14.55f, 0,     8.55f};
  listbv4 = {-0.7f, 11.8f, -1.75f, 12.5f, -2.02f, 13.65f, -1.35f, 14.7f,  -0.2f, 15.3f,
             1.1f,  15.5f, 2.35f,  14.9f, 2.55f,  13.65f, 2,      12.45f, 1,     11.6f};
  listbv5 = {-1.59f, 13.2f,  -0.74f, 12.93f, 0.15f,  12.93f, 1,      13.2f,
             -0.29f, 13.78f, -0.29f, 11.99f, -0.27f, 10.79f, -0.23f, 9.59f,
             -0.2f,  8.39f,  -0.18f, 7.19f,  -0.15f, 5.99f,  -0.11f, 4.79f};
  listbv6 = {-1.17f, 14.8f,  -2.79f, 13.13f, -2.79f, 10.78f, -1.17f, 9.11f, 1.17f,  9.11f,
             2.79f,  10.78f, 2.79f,  13.13f, 1.17f,  14.8f,  -2.05f, 6.68f, -1.85f, 4.92f,
             0,      5.83f,  0,      4.17f,  2.04f,  6.68f,  1.9f,   4.92f};
  listbv7 = {-1.44f, 15.61f, -3.5f,  13.55f, -3.5f,  10.62f, -1.44f, 8.56f,  1.46f, 8.56f,  3.52f,
             10.62f, 3.52f,  13.55f, 1.46f,  15.61f, 0,      13.64f, -1.1f,  13.2f, -1.55f, 12.09f,
             -1.1f,  10.98f, 0,      10.52f, 1.12f,  10.98f, 1.57f,  12.09f, 1.12f, 13.2f};
  listbv8 = {-2.76f, 10.23f, -3.81f, 11.81f, -3.85f, 13.71f, -0.68f, 15.61f, 1.72f,
             14.75f, 2.6f,   13.17f, 2.9f,   11.25f, 1.2f,   10.52f, -0.2f,  9.4f,
             -0.34f, 11.19f, -1.9f,  11.9f,  -2.55f, 13.26f, -2.06f, 14.67f, 0.18f,
             14.82f, 1.15f,  13.75f, 0.1f,   12.78f, -1.36f, 13.52f, -0.29f, 13.78f};
  listbv9 = {-2.11f, 11.11f, -2.11f, 12.51f, -1.35f, 13.62f, 0,     14.07f, 1.35f,  13.62f,
             2.11f,  12.51f, 2.11f,  11.11f, 1.35f,  10,     0,     9.55f,  0,      8.4f,
             0,      7.25f,  0,      5.8f,   0,      4.8f,   -3.8f, 5.58f,  -3.81f, 3.83f,
             -2.62f, 3.35f,  -1.53f, 4.47f,  -2.21f, 5.57f,  2.93f, 4.12f,  3.76f,  4.9f};
  listbv10 = {-3.83f, 12.25f, -2.66f, 13.26f, -0.93f, 13.83f, 0.93f, 13.83f, 2.66f,  13.26f, 3.83f,
              12.25f, -3.8f,  10.87f, -2.17f, 9.8f,   0,      9.57f, 2.17f,  9.8f,   3.8f,   10.87f,
              -2.25f, 11.6f,  -0.62f, 12.45f, 0.62f,  12.45f, 2.25f, 11.6f,  -0.97f, 10.75f, 0.97f,
              10.75f, -2.46f, 6.97f,  2.46f,  6.97f,  0.5f,   3.9f,  0,      15.72f, 0,      7.89f};
  listbv11 = {0,      12.72f, 0,      13.92f, 0,      15.12f, -1.2f, 12.22f, -2.05f, 13.07f,
              -2.89f, 13.93f, 1.2f,   12.22f, 2.05f,  13.07f, 2.89f, 13.93f, -1.69f, 11.03f,
              -2.9f,  11.03f, -4.1f,  11.03f, 1.68f,  11.03f, 2.88f, 11.03f, 4.09f,  11.03f,
              -1.2f,  9.84f,  -2.05f, 8.99f,  -2.89f, 8.13f,  1.2f,  9.84f,  2.05f,  8.99f,
              2.89f,  8.13f,  0,      9.34f,  0,      8.14f,  0,     6.94f};
  listbv12 = {-0.93f, -10.48f, -1.89f, -10.83f, -2.84f, -11.17f, -3.81f, -11.49f, -4.79f, -11.81f,
              -0.93f, -11.51f, -0.93f, -12.54f, -0.93f, -13.57f, -0.93f, -14.6f,  0.03f,  -10.83f,
              0.99f,  -11.17f, 1.96f,  -11.49f, 2.93f,  -11.81f, -0.31f, -9.65f,  0.3f,   -8.83f,
              0.91f,  -7.98f,  1.52f,  -7.14f,  -1.55f, -9.65f,  -2.16f, -8.83f,  -2.77f, -7.98f,
              -3.38f, -7.14f,  -2.53f, -10,     -3.66f, -9.64f,  -4.79f, -9.28f,  -1.92f, -11.85f,
              -2.65f, -12.89f, -3.38f, -13.94f, 0.06f,  -11.85f, 0.79f,  -12.89f, 1.51f,  -13.94f,
              0.67f,  -10,     1.8f,   -9.64f,  2.93f,  -9.28f,  -0.93f, -8.82f,  -0.93f, -7.66f,
              -0.93f, -6.49f,  -0.93f, -4.78f,  -0.93f, -3.45f,  -5.17f, -3.03f,  -3.84f, -3.44f,
              -2.42f, -3.63f,  0.56f,  -3.63f,  1.98f,  -3.44f,  3.31f,  -3.03f,  -0.93f, -2.3f,
              -0.93f, -1.15f,  -0.93f, 0,       -0.06f, 0.51f};
}

void MainC::bvadd() {
  for (auto* row : {&listbv0, &listbv1, &listbv2, &listbv3, &listbv4, &listbv5, &listbv6, &listbv7,
                    &listbv8, &listbv9, &listbv10, &listbv11, &listbv12})
    listbvs.push_back(*row);
}

Vec2 MainC::tapPoint() const {
  return g.camera.screenToWorld(g.input.screen);
}

const Content& MainC::content() const {
  return *g.content;
}

Picture MainC::figurePicture(int id) const {
  const auto& im = g.content->images;
  return id >= 0 && id < static_cast<int>(im.size()) ? im[id] : kNoPicture;
}

Picture MainC::maskPicture(int id) const {
  const auto& im = g.content->images01;
  int k = id - 35;
  return k >= 0 && k < static_cast<int>(im.size()) ? im[k] : kNoPicture;
}

Picture MainC::flowerPicture(int kind, int flowerStage) const {
  const auto& f = g.content->fls;
  int k = 7 * kind + flowerStage;
  return kind >= 0 && flowerStage >= 0 && flowerStage < 7 && k < static_cast<int>(f.size())
             ? f[k]
             : kNoPicture;
}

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
