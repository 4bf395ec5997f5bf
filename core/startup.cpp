// Start-up: screen fitting, the ad service, the opening's root, loading progress and the
// first-run defaults.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/mainc.h"
#include "core/progress_keys.h"

namespace bp {

void MainC::start() {
  const Content& c = *g.content;
  const Store& st = g.store;

  // 1. The screen must stay awake.
  g.app.keepAwake();

  // 2. Fit the 9:16 play area; compare exact products.
  int64_t w = g.settings.screenW, h = g.settings.screenH;
  if (w * 16 == h * 9) {
    // exactly 9:16: nothing to do
  } else if (w * 16 < h * 9) {
    g.camera.halfHeight = static_cast<float>(5.4 * static_cast<double>(h) / static_cast<double>(w));
    g.scene.instantiate(c.masks, "mask0");
    Obj m1 = g.scene.instantiate(c.masks, "mask1");
    m1.setPos(Vec3{0, -10.9f, 0});
    objs = m1;
  } else {
    for (auto [name, x] : {std::pair{"mask0", -6.7f}, std::pair{"mask1", 6.7f}}) {
      Obj m = g.scene.instantiate(c.masks, name);
      m.setScale({8, 64});
      m.setPos(Vec3{x, 0, 0});
      objs = m;
    }
  }

  // 3. Ad service, then the close receiver.
  g.ads.init(g.settings.adAppKey, g.settings.adChannel);
  g.ads.preload();
  g.ads.setOnClose([this](const std::string& scene, const std::string& name, bool award) {
    OnAdClose(scene, name, award);
  });

  // 4. The opening's root; stage is still 0, so the frame step plays the opening.
  g.scene.instantiate(c.opens, "opp");

  // 5. Progress.
  lockn = st.get("lockn");
  lockm = st.get("lockm");
  lockt = st.get("lockt");
  chapter = st.get("chapter");
  for (int i = 0; i <= 12; ++i) amts.push_back(st.get(listKey("amts", i)));
  score = st.get("score");
  for (int i = 0, n = storedCount(st, "rnc"); i < n; ++i) {
    int v = st.get(listKey("rn", i));
    rn.push_back(v);
    rf.push_back(v);
  }
  for (int i = 0, n = storedCount(st, "rmc"); i < n; ++i) rm.push_back(st.get(listKey("rm", i)));
  for (int i = 0, n = storedCount(st, "cuesc"); i < n; ++i)
    cues.push_back(st.get(listKey("cues", i)));
  for (int i = 0, n = storedCount(st, "florsc"); i < n; ++i) {
    std::string base = listKey("flors", i);
    flors.push_back({st.get(base + "x"), st.get(base + "y")});
  }
  showt = st.get("showt");
  firsttime = st.get("firsttime");
  int nt = storedCount(st, "tres");
  if (nt >= 1) {
    for (int i = 0; i < nt; ++i) tres.push_back(st.get(listKey("tres", i)));
  } else if (firsttime != 0) {
    isok = true;
  }
  if (firsttime != 0)
    for (int i = 0; i < 8; ++i) kidy.push_back(st.get(listKey("kd", i)));
  bvadd();
  kgtg = st.get("kgtg");
  kgad = st.get("kgad");
  kgbk = st.get("kgbk");

  // 6. First run.
  if (firsttime == 0) firstRunDefaults();
  checkLoadedProgress();

  // 7. The loaded score is shown without a change label.
  scos = score;
}

void MainC::firstRunDefaults() {
  lockn = 1;
  lockm = 1;
  lockt = 0;
  chapter = 0;
  score = 200;
  firsttime = 1;
  // The lists are replaced, not appended to: a first run that was closed before its first save
  // has already written the treasure keys, and appending would make every treasure count twice.
  rn = {0, 1};
  rf = {0, 1};
  rm.clear();
  for (int id = 2; id < 48; ++id) rm.push_back(id);
  kidy.clear();
  for (int i = 0; i < 8; ++i) kidy.push_back(80 - 40 * (i / 4));
  tres.clear();
  for (int t = 0; t < 7; ++t) tres.push_back(t);
  // The draw's upper bound is count - 1 (exclusive): the last treasure is never hunted first.
  trget = g.rng.range(0, static_cast<int>(tres.size()) - 1);

  KeyGroup group;
  appendList(group, "tres", "tres", tres);
  group.emplace_back("trget", trget);
  std::string message;
  g.store.write(group, &message);
  if (!message.empty()) fprintf(stderr, "bloompot: %s\n", message.c_str());
}

}  // namespace bp
