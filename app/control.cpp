#include "app/control.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/float_text.h"
#include "app/json.h"

namespace bp {

namespace {

// Goes through the JSON writer because a message can contain user input, such as a file name or an
// unknown command, whose quotes and backslashes must be escaped.
std::string error(std::string_view message) {
  Json j;
  j.open('{').key("error").str(message).close('}');
  return j.text();
}

const std::string kOk = "{\"ok\":true}";

// One step command runs at most this many frames (about half an hour of play at 60 frames a
// second), so that a mistyped count cannot hold the game for days.
constexpr long long kMaxStep = 100000;

// At most `limit` bytes of s, never ending inside a UTF-8 sequence.
std::string_view excerpt(std::string_view s, size_t limit) {
  size_t end = 0;
  while (end < s.size()) {
    const size_t n = std::max<size_t>(utf8Sequence(s, end), 1);
    if (end + n > limit) break;
    end += n;
  }
  return s.substr(0, end);
}

// The returned views point into line, so they are valid only while the caller's text lives.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // Trailing blanks leave i and j both at the end; this test keeps them from adding an empty
    // word, so "step 5 " still gives two words.
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

bool parseFloat(std::string_view s, float* v) {
  if (s.empty()) return false;
  return readFloat(s, v) && std::isfinite(*v);
}

bool parseCount(std::string_view s, long long* v) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
  // A minus sign parses for a signed type, so the range check is what refuses "-3"; a number too
  // large for long long already fails through ec.
  return ec == std::errc() && p == s.data() + s.size() && *v >= 0;
}

void intList(Json& j, const std::vector<int>& v) {
  j.open('[');
  for (int x : v) j.num(x);
  j.close(']');
}

}  // namespace

Input Control::nextInput() {
  Input in;
  in.back = backPending_;
  backPending_ = false;
  const Camera& cam = runner_.game().camera;
  // At most one event is delivered per frame. After "tap 1 2", "step 3" gives a pressed frame, a
  // released frame and an idle one; after "down 1 2" it gives pressed, held, held.
  if (!events_.empty()) {
    PointerEvent e = events_.front();
    events_.pop_front();
    // Converted when delivered, not when queued, so the point is placed with the camera as it
    // stands on this frame.
    screen_ = cam.worldToScreen(e.world);
    if (e.press) {
      in.pressed = true;
      pointerDown_ = true;
    } else {
      // An up without an earlier down uses up a frame but reports no release.
      in.released = pointerDown_;
      pointerDown_ = false;
    }
  } else if (pointerDown_) {
    in.held = true;
  }
  in.screen = screen_;
  return in;
}

std::string Control::step(long long n, bool* quit) {
  // The quit test comes before each tick, so a quit ends the run early and leaves later events
  // queued. With n = 0 nothing ticks and the reply is the current state.
  for (long long i = 0; i < n && !runner_.quitRequested(); ++i) runner_.tick(nextInput());
  if (runner_.quitRequested()) *quit = true;
  return stateJson();
}

std::string Control::handle(std::string_view line, bool* quit) {
  *quit = false;
  std::vector<std::string_view> w = words(line);
  if (w.empty()) return error("empty command");
  std::string_view cmd = w[0];
  auto argc = w.size() - 1;

  if (cmd == "step") {
    long long n = 1;
    if (argc > 1 || (argc == 1 && !parseCount(w[1], &n)))
      return error("usage: step [N] (N a non-negative integer)");
    if (n > kMaxStep)
      return error("step " + std::to_string(n) + " is too many frames for one command (at most " +
                   std::to_string(kMaxStep) + ")");
    return step(n, quit);
  }
  if (cmd == "down" || cmd == "up" || cmd == "tap") {
    float x, y;
    if (argc != 2 || !parseFloat(w[1], &x) || !parseFloat(w[2], &y))
      return error(std::string("usage: ") + std::string(cmd) + " X Y (world coordinates)");
    if (cmd != "up") events_.push_back({true, {x, y}});
    if (cmd != "down") events_.push_back({false, {x, y}});
    return kOk;
  }
  if (cmd == "back") {
    if (argc != 0) return error("usage: back");
    backPending_ = true;
    return kOk;
  }
  if (cmd == "state") {
    if (argc != 0) return error("usage: state");
    return stateJson();
  }
  if (cmd == "objects") {
    if (argc > 1) return error("usage: objects [PREFIX]");
    return objectsJson(argc == 1 ? w[1] : std::string_view{});
  }
  if (cmd == "ads") {
    if (argc == 1 && w[1] == "fill")
      runner_.ads().setFill(AdFill::Fill);
    else if (argc == 1 && w[1] == "none")
      runner_.ads().setFill(AdFill::None);
    else if (argc == 1 && w[1] == "skip")
      runner_.ads().setFill(AdFill::Skip);
    else
      return error("usage: ads fill|none|skip");
    return kOk;
  }
  if (cmd == "shot") {
    if (argc != 1) return error("usage: shot FILE.png");
    const std::string path(w[1]);
    if (std::string why = shotRefusal(path); !why.empty()) return error(why);
    if (!runner_.shot(path)) return error("cannot write " + path);
    return kOk;
  }
  if (cmd == "background") {
    if (argc != 0) return error("usage: background");
    runner_.background();
    return stateJson();
  }
  if (cmd == "quit") {
    if (argc != 0) return error("usage: quit");
    *quit = true;
    return kOk;
  }
  std::string shown(excerpt(cmd, 40));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return error(
      "unknown command '" + shown +
      "' (commands: step, down, up, tap, back, state, objects, ads, shot, background, quit)");
}

std::string Control::stateJson() const {
  // Runner::game() is not const, so a const method needs the cast; the game is only read here.
  const Game& g = const_cast<Runner&>(runner_).game();
  const MainC& m = g.main;
  Json j;
  j.open('{');
  // This is the game's own counter, not Runner::frames(), which also counts the frames an ad
  // covers.
  j.key("frame").num(static_cast<int>(g.frameCount));
  j.key("stage").num(m.stage);
  j.key("score").num(m.score);
  j.key("s").num(m.s);
  j.key("ops").num(m.ops);
  j.key("sts").num(m.sts);
  j.key("spm").num(m.spm);
  j.key("levels").num(m.levels);
  j.key("fl").num(m.fl);
  j.key("sc").num(m.sc);
  j.key("sr").num(m.sr);
  j.key("st").num(m.st);
  j.key("sx").num(m.sx);
  j.key("scalea").num(m.scalea);
  j.key("lockn").num(m.lockn);
  j.key("lockm").num(m.lockm);
  j.key("lockt").num(m.lockt);
  j.key("chapter").num(m.chapter);
  j.key("acts").num(m.acts);
  j.key("overs").boolean(m.overs);
  j.key("wtalk").num(m.wtalk);
  j.key("wtime").num(m.wtime);
  j.key("vsvs").num(m.vsvs);
  j.key("gg").num(m.gg);
  j.key("shows").num(m.shows);
  j.key("showt").num(m.showt);
  j.key("firsttime").num(m.firsttime);
  j.key("ustage").num(m.ustage);
  j.key("florpage").num(m.florpage);
  j.key("wp").num(m.wp);
  j.key("nap").num(m.nap);
  j.key("tz").num(m.tz);
  j.key("cnm").boolean(m.cnm);
  j.key("islag").boolean(m.islag);
  j.key("isok").boolean(m.isok);
  j.key("trget").num(m.trget);
  j.key("trgz").open('[').num(m.trgz0).num(m.trgz1).num(m.trgz2).close(']');
  j.key("gdj").num(m.gdj);
  j.key("kgtg").num(m.kgtg);
  j.key("kgad").num(m.kgad);
  j.key("kgbk").num(m.kgbk);
  j.key("rn");
  intList(j, m.rn);
  j.key("rf");
  intList(j, m.rf);
  j.key("rm");
  intList(j, m.rm);
  j.key("rgo");
  intList(j, m.rgo);
  j.key("byo");
  intList(j, m.byo);
  j.key("bzo");
  intList(j, m.bzo);
  j.key("amts");
  intList(j, m.amts);
  j.key("flors").open('[');
  for (const auto& r : m.flors) intList(j, r);
  j.close(']');
  j.key("cues");
  intList(j, m.cues);
  j.key("kidy");
  intList(j, m.kidy);
  j.key("tres");
  intList(j, m.tres);
  j.key("quit").boolean(const_cast<Runner&>(runner_).quitRequested());
  j.close('}');
  return j.text();
}

std::string Control::objectsJson(std::string_view prefix) const {
  std::vector<ObjectInfo> list;
  const_cast<Runner&>(runner_).game().scene.dump(list, prefix);
  Json j;
  j.open('{').key("objects").open('[');
  for (const ObjectInfo& info : list) {
    const Obj& o = info.obj;
    Vec3 p = o.pos();
    Vec2 sc = o.scale();
    j.open('{');
    j.key("path").str(info.path);
    j.key("tag").str(o.tag());
    j.key("x").num(p.x);
    j.key("y").num(p.y);
    j.key("z").num(p.z);
    j.key("rot").num(o.rot());
    j.key("sx").num(sc.x);
    j.key("sy").num(sc.y);
    if (o.hasSprite()) {
      Color c = o.color();
      j.key("order").num(o.order());
      j.key("r").num(c.r);
      j.key("g").num(c.g);
      j.key("b").num(c.b);
      j.key("a").num(c.a);
    } else {
      // Keys for a missing part are written as null rather than left out, so each object has the
      // same set of keys.
      for (const char* k : {"order", "r", "g", "b", "a"}) j.key(k).null();
    }
    if (o.hasBody()) {
      Vec2 v = o.velocity();
      j.key("vx").num(v.x);
      j.key("vy").num(v.y);
    } else {
      j.key("vx").null();
      j.key("vy").null();
    }
    if (o.hasCollider())
      j.key("trigger").boolean(o.trigger());
    else
      j.key("trigger").null();
    j.key("pending").boolean(o.pending());
    j.close('}');
  }
  j.close(']').close('}');
  return j.text();
}

}  // namespace bp
