// bloompot_sound: the game's sound, as a player hears it, and how clean it is.
//
//   bloompot_sound play SECONDS STORE [REACTION AIM]
//                                       the player bot plays in real time with the audio device
//                                       open (pick it with SDL_AUDIODRIVER, e.g. disk); a clumsy
//                                       player (30 frames late, 1.5 units off by default), so
//                                       that there are hits, level-ups and losses.
//                                       One line per sound the game asks for, on stdout:
//                                       "<seconds> <what>".
//   bloompot_sound check CAPTURE [LOG]  CAPTURE is raw 44.1 kHz stereo int16 (SDL's disk
//                                       driver): its peak, clipped samples and largest
//                                       frame-to-frame step, against the music's own step as
//                                       the master plays it. With the play log, the peak and
//                                       step after each kind of sound too.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/runner.h"
#include "bot/bot.h"
#include "engine/audio.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* name(bp::Sfx s) {
  switch (s) {
    case bp::Sfx::PotHit:
      return "hit";
    case bp::Sfx::LevelUp:
      return "level-up";
    case bp::Sfx::Catch:
      return "catch";
    case bp::Sfx::Loss:
      return "loss";
    case bp::Sfx::Click:
      return "click";
    case bp::Sfx::Count:
      break;
  }
  return "?";
}

int play(double seconds, const std::string& store, int reaction, float aim) {
  bp::Options options;
  options.storePath = store;
  options.screenW = 540;
  options.screenH = 960;
  const Clock::time_point start = Clock::now();
  bp::Runner runner(options);
  if (!runner.audio().isOpen()) {
    fprintf(stderr, "bloompot_sound: no audio device\n");
    return 1;
  }
  bp::BotConfig clumsy;
  clumsy.reactionFrames = reaction;  // late to see the balls and off target: it loses often
  clumsy.aimError = aim;
  clumsy.skipTalks = false;
  bp::Bot bot(clumsy);
  bp::Audio& audio = runner.audio();
  constexpr int kKinds = static_cast<int>(bp::Sfx::Count);
  int seen[kKinds] = {};
  bool music = audio.musicPlaying(), silenced = false;
  auto stamp = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  // Events are stamped on the device's clock, which is where they land in the capture (the
  // disk driver's pace drifts from the wall clock by a fraction of a percent).
  auto heard = [&] { return static_cast<double>(audio.framesMixed()) / 44100; };
  const auto tick =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / 60.0));
  Clock::time_point next = Clock::now();
  while (stamp() < seconds && !runner.quitRequested()) {
    if (runner.ads().covering() && runner.ads().secondsLeft() <= 0)
      runner.ads().press(0.91f, 0.05f);  // the close button, once the countdown allows
    runner.tick(bot.next(runner.game()));
    for (int k = 0; k < kKinds; ++k)
      for (int n = audio.requests(static_cast<bp::Sfx>(k)); seen[k] < n; ++seen[k])
        printf("%.3f %s\n", heard(), name(static_cast<bp::Sfx>(k)));
    if (audio.musicPlaying() != music) {
      music = audio.musicPlaying();
      printf("%.3f %s\n", heard(), music ? "music-on" : "music-off");
    }
    if (audio.musicSilenced() != silenced) {
      silenced = audio.musicSilenced();
      printf("%.3f %s\n", heard(), silenced ? "ad-card" : "ad-card-gone");
    }
    next += tick;
    std::this_thread::sleep_until(next);
  }
  const bp::BotStats& st = bot.stats();
  fprintf(stderr, "bloompot_sound: %.0f s, %d battles, %d losses, %d ads\n", stamp(), st.battles,
          st.losses, st.adsWatched);
  return 0;
}

struct Figures {
  int peak = 0;
  long clipped = 0;
  int step = 0;
  size_t stepAt = 0;  // sample index
};

Figures measure(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  Figures f;
  to = std::min(to, pcm.size());
  for (size_t i = from; i < to; ++i) {
    int a = std::abs(static_cast<int>(pcm[i]));
    f.peak = std::max(f.peak, a);
    if (a >= 32767) ++f.clipped;
    if (i >= from + 2) {
      int d = std::abs(pcm[i] - pcm[i - 2]);
      if (d > f.step) {
        f.step = d;
        f.stepAt = i;
      }
    }
  }
  return f;
}

double dbfs(int peak) {
  return peak > 0 ? 20 * std::log10(peak / 32768.0) : -200;
}

int check(const std::string& capture, const std::string& log) {
  std::ifstream in(capture, std::ios::binary);
  if (!in) {
    fprintf(stderr, "bloompot_sound: cannot read %s\n", capture.c_str());
    return 1;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> pcm(bytes.size() / 2);
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                  static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
  Figures all = measure(pcm, 0, pcm.size());
  // The music alone as the master plays it now, and as the buffer was made (a master at 1).
  std::vector<int16_t> music = bp::synthMusic();
  Figures own = measure(music, 0, music.size());
  printf("capture            %.1f s\n", pcm.size() / 2 / 44100.0);
  printf("peak               %.2f dBFS (%d)\n", dbfs(all.peak), all.peak);
  printf("clipped samples    %ld\n", all.clipped);
  printf("largest step       %d at %.4f s\n", all.step, all.stepAt / 2 / 44100.0);
  printf("music's own step   %d as mixed now (x%.2f), %d as made\n",
         static_cast<int>(std::lround(own.step * bp::Mixer::kMusicLevel)), bp::Mixer::kMusicLevel,
         own.step);
  for (int k = 0; k < static_cast<int>(bp::Sfx::Count); ++k) {
    auto s = static_cast<bp::Sfx>(k);
    std::vector<int16_t> e = bp::synthSfx(s);
    Figures f = measure(e, 0, e.size());
    float level = bp::Mixer::kEffectLevel * bp::sfxLevel(s);
    printf("%-9s own step %d, peak %.2f dBFS as mixed now\n", name(s),
           static_cast<int>(std::lround(f.step * level)),
           dbfs(static_cast<int>(std::lround(f.peak * level))));
  }
  if (log.empty()) return 0;
  std::ifstream events(log);
  std::map<std::string, std::pair<Figures, int>> byKind;
  std::string line;
  while (std::getline(events, line)) {
    std::istringstream ls(line);
    double t = 0;
    std::string what;
    if (!(ls >> t >> what)) continue;
    // The 0.7 s after the game asked: the longest effect, and the device's buffering.
    size_t from = static_cast<size_t>(t * 44100) * 2;
    Figures f = measure(pcm, from, from + static_cast<size_t>(0.7 * 44100) * 2);
    auto& k = byKind[what];
    k.first.peak = std::max(k.first.peak, f.peak);
    k.first.clipped += f.clipped;
    k.first.step = std::max(k.first.step, f.step);
    ++k.second;
  }
  printf("%-14s %5s %10s %8s %6s\n", "0.7 s after", "times", "peak dBFS", "clipped", "step");
  for (const auto& [what, k] : byKind)
    printf("%-14s %5d %10.2f %8ld %6d\n", what.c_str(), k.second, dbfs(k.first.peak),
           k.first.clipped, k.first.step);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "play" && (argc == 4 || argc == 6))
    return play(std::atof(argv[2]), argv[3], argc == 6 ? std::atoi(argv[4]) : 30,
                argc == 6 ? static_cast<float>(std::atof(argv[5])) : 1.5f);
  if (mode == "check" && (argc == 3 || argc == 4)) return check(argv[2], argc == 4 ? argv[3] : "");
  fprintf(stderr,
          "usage: bloompot_sound play SECONDS STORE [REACTION AIM] | check CAPTURE [LOG]\n");
  return 2;
}
