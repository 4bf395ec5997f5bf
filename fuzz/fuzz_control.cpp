// Fuzzes the control protocol: lines of any text fed to the command parser of a headless game
// on a fresh store. Every line must get one line of JSON back, and the game must keep its
// invariants. Two things are kept within bounds so that one input stays quick and harmless:
// long steps are left out, and a shot goes to one temporary file.
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/control.h"
#include "app/runner.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr long long kMaxStep = 300;
constexpr long long kMaxFrames = 3000;
constexpr size_t kMaxLines = 400;

bool separator(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The words of a line, split as the protocol splits them.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && separator(line[i])) ++i;
    size_t j = i;
    while (j < line.size() && !separator(line[j])) ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bp;
  const std::string shotPath = (std::filesystem::temp_directory_path() /
                                ("bloompot-fuzz-shot-" + std::to_string(getpid()) + ".png"))
                                   .string();
  Options o;
  o.headless = true;
  o.control = true;
  o.storePath = ":memory:";  // SQLite's own in-memory database: a fresh store for each input
  o.screenW = o.settings.screenW = 108;  // shots stay small
  o.screenH = o.settings.screenH = 192;
  Runner runner(o);
  Control control(runner);

  std::string_view text(reinterpret_cast<const char*>(data), size);
  long long frames = 0;
  bool shotTaken = false;
  size_t lines = 0;
  while (!text.empty() && lines++ < kMaxLines) {
    size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

    std::vector<std::string_view> w = words(line);
    if (!w.empty() && w[0] == "step" && w.size() == 2) {
      long long n = 0;
      auto [p, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), n);
      if (ec == std::errc() && p == w[1].data() + w[1].size()) {
        if (n > kMaxStep || frames + n > kMaxFrames) continue;
        frames += n;
      }
    }
    if (!w.empty() && w[0] == "shot" && w.size() == 2) {
      if (shotTaken) continue;
      shotTaken = true;
      line = "shot " + shotPath;
    }
    bool quit = false;
    std::string answer = control.handle(line, &quit);
    if (answer.empty() || answer.front() != '{' || answer.back() != '}' ||
        answer.find('\n') != std::string::npos)
      fuzz::fault("not one line of JSON: " + answer);
    fuzz::checkInvariants(runner.game());
    if (quit) break;
  }
  if (shotTaken) std::filesystem::remove(shotPath);
  return 0;
}
