// The dialogue animation of the results talks: each act switches the draw orders of the
// speakers' face parts frame by frame until it is over and the next tap may come. Code 5 is the
// talk of the results boss with the battle's figures, code 8 the talk of the two reward figures
// with the results grid.
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

// Who speaks in an act: the boss "boss0", all battle figures "boys"+i, the two reward figures
// "boys0" and "boys1", or the results grid "boysi"+i.
enum class Who { Boss, All, Two, Grid };

struct Part {
  const char* name;
  int order;
};

// An act either runs a talk line (mouth `rest` and `talk`, after the `every` switches) or, when
// `rest` is null, shows `every` each frame and `atEnd` in the frame where its counter reads `end`.
struct Act {
  Who who;
  std::vector<Part> every;
  int end = 0;
  std::vector<Part> atEnd;
  const char* rest = nullptr;
  const char* talk = nullptr;
};

Act line(Who who, const char* rest, const char* talk, std::vector<Part> first = {}) {
  return Act{who, std::move(first), 0, {}, rest, talk};
}

const std::vector<Act>& bossTalkActs() {
  static const std::vector<Act> acts = {
      /* 0 */ {Who::Boss,
               {{"ding01", 12}, {"mou00", -1}, {"mou01", 9}},
               24,
               {{"ding01", 0}, {"mou00", 9}, {"mou01", -1}}},
      /* 1 */ {Who::All, {{"ding00", 12}, {"eye2", -1}, {"eye1", 11}}, 19, {{"ding00", 0}}},
      /* 2 */ line(Who::Boss, "/mou00", "/mou01"),
      /* 3 */
      {Who::All,
       {{"ding00", 12}, {"eye1", -1}, {"eye4", 11}},
       14,
       {{"ding00", 0}, {"eye1", 11}, {"eye4", -1}}},
      /* 4 */ line(Who::Boss, "/mou00", "/mou01", {{"eye00", -1}, {"eye01", 9}}),
      /* 5 */ {Who::All, {{"ding00", 12}, {"mou3", 9}}, 19, {{"ding00", 0}}},
      /* 6 */ line(Who::All, "/mou3", "/mou4"),
      /* 7 */ {Who::Boss, {{"ding01", 12}, {"eye01", -1}, {"eye02", 9}}, 19, {{"ding01", 0}}},
      /* 8 */ line(Who::Boss, "/mou00", "/mou01"),
      /* 9 */
      {Who::All,
       {{"ding00", 12}, {"eye1", -1}, {"mou3", -1}, {"eye3", 11}, {"mou5", 9}},
       19,
       {{"ding00", 0}}},
      /* 10 */ line(Who::All, "/mou5", "/mou4"),
      /* 11 */ {Who::Boss, {{"ding01", 12}, {"eye02", -1}, {"eye03", 9}}, 19, {{"ding01", 0}}},
      /* 12 */ line(Who::Boss, "/mou00", "/mou01"),
      /* 13 */
      {Who::All, {{"ding00", 12}, {"eye1", 11}, {"eye3", -1}, {"mou5", -1}}, 19, {{"ding00", 0}}},
      /* 14 */ line(Who::Boss, "/mou00", "/mou01"),
      /* 15 */ {Who::All, {{"ding00", 12}, {"mou6", 9}}, 19, {{"ding00", 0}}},
      /* 16 */ line(Who::All, "/mou6", "/mou7"),
      /* 17 */
      {Who::Boss,
       {{"ding01", 12}, {"mou00", -1}, {"mou01", 9}},
       19,
       {{"ding01", 0}, {"mou00", 9}, {"mou01", -1}}},
      /* 18 */
      {Who::All,
       {{"ding00", 12}, {"mou6", -1}, {"mou7", 9}},
       24,
       {{"ding00", 0}, {"mou6", 9}, {"mou7", -1}}},
      // 19, the boss's last look and the hand-over to the fall, is bossFarewell below.
  };
  return acts;
}

const std::vector<Act>& figureTalkActs() {
  static const std::vector<Act> acts = {
      /* 0 */ line(Who::Two, "/mou0", "/mou8"),
      /* 1 */ line(Who::Grid, "/mou6", "/mou7"),
      /* 2 */
      {Who::Two,
       {{"ding00", 12}, {"mou0", -1}, {"eye5", -1}, {"eye6", 11}, {"mou9", 9}},
       19,
       {{"ding00", 0}}},
      /* 3 */ line(Who::Two, "/mou9", "/mou10"),
      /* 4 */
      {Who::Grid,
       {{"ding00", 12}, {"mou6", -1}, {"eye1", -1}, {"eye7", 11}, {"mou9", 9}},
       19,
       {{"ding00", 0}}},
      /* 5 */ {Who::Two, {{"ding00", 12}, {"mou9", -1}, {"mou0", 9}}, 19, {{"ding00", 0}}},
      /* 6 */ line(Who::Two, "/mou0", "/mou8"),
      /* 7 */
      {Who::Grid,
       {{"ding00", 12}, {"mou9", -1}, {"eye7", -1}, {"eye6", 11}, {"mou0", 9}},
       19,
       {{"ding00", 0}}},
      // 8, the grid's goodbye and the hand-over to the walk-off, is gridFarewell below.
  };
  return acts;
}

struct Speakers {
  const char* prefix;
  int count;
};

Speakers speakersOf(const MainC& m, Who who) {
  switch (who) {
    case Who::Boss:
      return {"boss", 1};
    case Who::All:
      return {"boys", m.s};
    case Who::Two:
      return {"boys", 2};
    case Who::Grid:
      return {"boysi", m.s};
  }
  return {"boys", 0};
}

void show(MainC& m, Who who, const std::vector<Part>& parts) {
  Speakers sp = speakersOf(m, who);
  for (int i = 0; i < sp.count; ++i) {
    Obj speaker = m.g.scene.find(sp.prefix + std::to_string(i));
    for (const Part& p : parts) speaker.find(p.name).setOrder(p.order);
  }
}

// One frame of a counted act; the end frame is the one whose counter reads `end` on entry.
bool countFrame(MainC& m, int end) {
  if (m.wtalk >= end) {
    m.overs = true;
    m.wtalk = 0;
    return true;
  }
  m.wtalk += 1;
  return false;
}

void playAct(MainC& m, const Act& act) {
  show(m, act.who, act.every);
  if (act.rest) {
    Speakers sp = speakersOf(m, act.who);
    m.talkit(sp.prefix, act.rest, act.talk, sp.count);
    return;
  }
  if (countFrame(m, act.end)) show(m, act.who, act.atEnd);
}

// Act 19 of code 5: the boss looks up once more, then the figures get bodies and fall (code 6).
void bossFarewell(MainC& m) {
  Scene& scene = m.g.scene;
  m.wtalk += 1;
  show(m, Who::Boss, {{"ding01", 12}, {"eye00", 9}, {"eye03", -1}});
  if (m.wtalk > 19) scene.find("boss0/ding01").setOrder(0);
  if (m.wtalk < 25) return;
  m.overs = true;
  m.wtalk = 0;
  m.acts = -1;
  m.stage = code::kFall;
  BodyDesc body;
  body.kind = BodyKind::Dynamic;
  body.fixedRotation = true;  // they land and walk off upright
  for (int i = 0; i < m.s; ++i) scene.find("boys" + std::to_string(i)).addBody(body);
  // The pot stands below the figures that sat on its flower: left solid, it would catch them
  // above the ground and they could never walk off.
  scene.find("flor").setTrigger(true);
  scene.destroy("btp");
}

// Act 8 of code 8: the grid says goodbye, then everyone walks off (code 9).
void gridFarewell(MainC& m) {
  if (m.wtalk == 0) show(m, Who::Grid, {{"ding00", 12}, {"mou0", -1}, {"mou8", 9}});
  if (m.wtalk == 19) show(m, Who::Grid, {{"ding00", 0}, {"mou0", 9}, {"mou8", -1}});
  if (!countFrame(m, 69)) return;
  m.acts = -1;
  m.stage = code::kLeave;
  m.g.scene.destroy("btp");
}

}  // namespace

void MainC::talkStep() {
  if (stage == code::kBossTalk) {
    const auto& acts5 = bossTalkActs();
    if (acts >= 0 && acts < static_cast<int>(acts5.size()))
      playAct(*this, acts5[acts]);
    else if (acts == 19)
      bossFarewell(*this);
  } else if (stage == code::kFigureTalk) {
    const auto& acts8 = figureTalkActs();
    if (acts >= 0 && acts < static_cast<int>(acts8.size()))
      playAct(*this, acts8[acts]);
    else if (acts == 8)
      gridFarewell(*this);
  }
}

void MainC::talkit(std::string_view bys, std::string_view eorm0, std::string_view eorm1, int nnum) {
  const std::string mark = nnum == 1 ? "/ding01" : "/ding00";
  auto each = [&](int markOrder, int restOrder, int talkOrder) {
    for (int i = 0; i < nnum; ++i) {
      std::string name = std::string(bys) + std::to_string(i);
      g.scene.find(name + mark).setOrder(markOrder);
      g.scene.find(name + std::string(eorm0)).setOrder(restOrder);
      g.scene.find(name + std::string(eorm1)).setOrder(talkOrder);
    }
  };
  if (wtalk == 0) each(12, -1, 9);  // mouth open
  if (wtalk == 15) each(0, 9, -1);  // mouth closed
  wtalk += 1;
  if (wtalk >= 30) {
    wtalk = 0;
    wtime += 1;
    if (wtime >= 3) {
      wtime = 0;
      overs = true;
    }
  }
}

}  // namespace bp
