#include "app/overlay.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "content/paint.h"
#include "engine/cairo_texture.h"
#include "engine/fonts.h"

namespace bp {

namespace {

constexpr double kPi = 3.14159265358979;

// The game's own palette and paths (the menu's ink and cream), and the pieces' own colours.
using paint::kCream;
using paint::kInk;
using paint::Rgb;
using paint::roundedRect;
using paint::setColor;
constexpr Rgb kText{0.36, 0.22, 0.3};
constexpr Rgb kSun{1.0, 0.78, 0.3};
constexpr Rgb kRed{0.93, 0.33, 0.33};
constexpr Rgb kSkin{1.0, 0.84, 0.68};

// Fills the current path and gives it the soft dark outline of the game's pictures.
void fillInked(cairo_t* cr, Rgb fill, double line) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, kInk, 0.9);
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A cream label with its light top highlight, as the menu's panels have.
void panel(cairo_t* cr, double x, double y, double w, double h, double line) {
  double r = std::min(h / 2, 0.45);
  roundedRect(cr, x, y, w, h, r);
  fillInked(cr, kCream, line);
  roundedRect(cr, x + 2 * line, y + 1.5 * line, w - 4 * line, h * 0.38, r * 0.7);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
}

// Lines of at most `width` (in the font's current size), broken between words.
std::vector<std::string> wrap(cairo_t* cr, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    std::string word = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    if (word.empty()) continue;
    std::string tried = line.empty() ? word : line + " " + word;
    cairo_text_extents_t e;
    cairo_text_extents(cr, tried.c_str(), &e);
    if (e.x_advance > width && !line.empty()) {
      lines.push_back(line);
      line = word;
    } else {
      line = tried;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void centredLine(cairo_t* cr, const std::string& s, double cx, double baseline) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, cx - e.x_advance / 2, baseline);
  cairo_show_text(cr, s.c_str());
}

// Text block on a panel, w wide: the panel's height follows the lines.
struct TextPanel {
  std::vector<std::string> lines;
  double size = 0, w = 0, h = 0;
};

TextPanel layoutText(const std::string& text, double w, double size) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  selectGameFont(cr);
  cairo_set_font_size(cr, size);
  TextPanel t;
  t.lines = wrap(cr, text, w - 1.2 * size);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  t.size = size;
  t.w = w;
  t.h = (static_cast<double>(t.lines.size()) * 1.25 + 0.9) * size;
  return t;
}

void paintTextPanel(cairo_t* cr, const TextPanel& t) {
  double line = 0.06;
  panel(cr, line, line, t.w - 2 * line, t.h - 2 * line, line);
  selectGameFont(cr);
  cairo_set_font_size(cr, t.size);
  setColor(cr, kText);
  double base = 0.45 * t.size + 0.95 * t.size;
  for (const std::string& l : t.lines) {
    centredLine(cr, l, t.w / 2, base);
    base += 1.25 * t.size;
  }
}

// The speaker in a disc of radius r centred in a (2.4r)² piece: waves while effects sound, a
// small struck note while the music is off, a red cross when all is silent.
void paintSpeaker(cairo_t* cr, double side, Sound sound) {
  const double c = side / 2, r = kSpeakerRadius, line = 0.05;
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  fillInked(cr, kSun, line);
  cairo_save(cr);
  cairo_arc(cr, c, c - 0.12 * r, 0.78 * r, 1.1 * kPi, 1.9 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 0.1 * r);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);

  // The speaker: a box and its cone, a little left of the middle.
  const double x = c - 0.42 * r, y = c;
  cairo_move_to(cr, x - 0.2 * r, y - 0.17 * r);
  cairo_line_to(cr, x + 0.02 * r, y - 0.17 * r);
  cairo_line_to(cr, x + 0.3 * r, y - 0.42 * r);
  cairo_line_to(cr, x + 0.3 * r, y + 0.42 * r);
  cairo_line_to(cr, x + 0.02 * r, y + 0.17 * r);
  cairo_line_to(cr, x - 0.2 * r, y + 0.17 * r);
  cairo_close_path(cr);
  setColor(cr, kInk);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 0.08 * r);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (effectsOn(sound)) {
    for (int i = 0; i < 2; ++i) {
      double wr = (0.3 + 0.22 * i) * r;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + 0.28 * r, y, wr, -0.28 * kPi, 0.28 * kPi);
      setColor(cr, kInk);
      cairo_set_line_width(cr, 0.11 * r);
      cairo_stroke(cr);
    }
  } else {
    double cx = x + 0.68 * r, d = 0.2 * r;
    cairo_move_to(cr, cx - d, y - d);
    cairo_line_to(cr, cx + d, y + d);
    cairo_move_to(cr, cx + d, y - d);
    cairo_line_to(cr, cx - d, y + d);
    setColor(cr, kRed);
    cairo_set_line_width(cr, 0.15 * r);
    cairo_stroke(cr);
  }
  if (sound == Sound::MusicOff) {
    // The music's note on a badge at the rim, struck through.
    const double bx = c + 0.7 * r, by = c - 0.7 * r, br = 0.46 * r;
    cairo_arc(cr, bx, by, br, 0, 2 * kPi);
    fillInked(cr, kCream, 0.6 * line);
    setColor(cr, kInk);
    cairo_save(cr);
    cairo_translate(cr, bx - 0.12 * br, by + 0.32 * br);
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, 0.24 * br, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_move_to(cr, bx + 0.17 * br, by + 0.3 * br);
    cairo_line_to(cr, bx + 0.17 * br, by - 0.55 * br);
    cairo_line_to(cr, bx + 0.5 * br, by - 0.32 * br);
    cairo_set_line_width(cr, 0.16 * br);
    cairo_stroke(cr);
    cairo_move_to(cr, bx - 0.55 * br, by - 0.55 * br);
    cairo_line_to(cr, bx + 0.55 * br, by + 0.55 * br);
    setColor(cr, kRed);
    cairo_set_line_width(cr, 0.18 * br);
    cairo_stroke(cr);
  }
}

// A pointing hand drawn for a 1 × 1.4 piece and scaled to w wide: the fingertip at the top,
// 0.15 of the width left of the middle.
void paintHand(cairo_t* cr, double w) {
  cairo_scale(cr, w, w);
  const double line = 0.05, cx = 0.5, h = 1.4;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The fist, below the finger, with the thumb on its left.
  roundedRect(cr, cx - 0.36, 0.52 * h, 0.72, 0.44 * h, 0.2);
  fillInked(cr, kSkin, line);
  cairo_save(cr);
  cairo_translate(cr, cx - 0.36, 0.66 * h);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 0.13, 0.22);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  fillInked(cr, kSkin, line);
  // The knuckles of the curled fingers.
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, cx + 0.02 + 0.17 * i, 0.58 * h);
    cairo_line_to(cr, cx + 0.02 + 0.17 * i, 0.7 * h);
  }
  setColor(cr, kInk, 0.6);
  cairo_set_line_width(cr, 0.6 * line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The index finger.
  roundedRect(cr, cx - 0.27, line, 0.24, 0.66 * h, 0.12);
  fillInked(cr, kSkin, line);
  cairo_move_to(cr, cx - 0.2, 0.1 * h);
  cairo_line_to(cr, cx - 0.1, 0.1 * h);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
}

void paintRing(cairo_t* cr, double side) {
  cairo_arc(cr, side / 2, side / 2, side / 2 - 0.1, 0, 2 * kPi);
  setColor(cr, kInk, 0.8);
  cairo_set_line_width(cr, 0.16);
  cairo_stroke_preserve(cr);
  setColor(cr, kSun);
  cairo_set_line_width(cr, 0.09);
  cairo_stroke(cr);
}

// A curved arrow from `from` to `to` (world units) in a piece whose top-left is `corner`.
void paintArrow(cairo_t* cr, Vec2 corner, Vec2 from, Vec2 to) {
  auto local = [&](Vec2 p) { return Vec2{p.x - corner.x, corner.y - p.y}; };
  Vec2 a = local(from), b = local(to);
  Vec2 d{b.x - a.x, b.y - a.y};
  double len = std::hypot(d.x, d.y);
  Vec2 u{static_cast<float>(d.x / len), static_cast<float>(d.y / len)};
  Vec2 n{-u.y, u.x};
  const double bend = 0.25 * len, head = 0.34;
  // Ends short of the tip, which the head makes.
  Vec2 end{static_cast<float>(b.x - u.x * head * 0.8), static_cast<float>(b.y - u.y * head * 0.8)};
  auto path = [&] {
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + d.x * 0.3 + n.x * bend, a.y + d.y * 0.3 + n.y * bend,
                   a.x + d.x * 0.7 + n.x * bend, a.y + d.y * 0.7 + n.y * bend, end.x, end.y);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  setColor(cr, kInk, 0.85);
  cairo_set_line_width(cr, 0.2);
  cairo_stroke(cr);
  path();
  setColor(cr, kSun);
  cairo_set_line_width(cr, 0.11);
  cairo_stroke(cr);
  // The head, along the curve's last direction.
  Vec2 t{static_cast<float>(end.x - (a.x + d.x * 0.7 + n.x * bend)),
         static_cast<float>(end.y - (a.y + d.y * 0.7 + n.y * bend))};
  double tl = std::hypot(t.x, t.y);
  Vec2 tu{static_cast<float>(t.x / tl), static_cast<float>(t.y / tl)}, tn{-tu.y, tu.x};
  cairo_move_to(cr, b.x, b.y);
  cairo_line_to(cr, b.x - tu.x * head + tn.x * head * 0.6, b.y - tu.y * head + tn.y * head * 0.6);
  cairo_line_to(cr, b.x - tu.x * head - tn.x * head * 0.6, b.y - tu.y * head - tn.y * head * 0.6);
  cairo_close_path(cr);
  fillInked(cr, kSun, 0.05);
}

// Where each piece goes, in world units.
constexpr Vec2 kBannerCentre{0, 1.2f};
constexpr float kBannerWidth = 8.6f, kBannerText = 0.5f;
constexpr Vec2 kMoveTap{-3.0f, -2.7f};  // away from where a new battle's pot stands
// The arrow from the pot towards that tap, and the box it is painted in.
constexpr Vec2 kArrowFrom{-0.95f, -4.45f}, kArrowTo{-2.45f, -3.05f};
constexpr Vec2 kArrowCorner{-2.9f, -2.65f};
constexpr float kArrowW = 2.4f, kArrowH = 2.3f;
constexpr Vec2 kCatchTap{0, -0.9f};
constexpr float kHandW = 1.2f, kHandH = 1.4f * kHandW, kRingSide = 1.5f;
constexpr float kNudgeY = -8.7f, kNudgeWidth = 5.2f, kNudgeText = 0.44f;
constexpr float kNoticeBottom = -9.6f + 0.08f * 19.2f, kNoticeWidth = 0.8f * 10.8f,
                kNoticeText = 0.32f;
constexpr int kTapPeriod = 75;  // ticks of one tap of the hand
constexpr int kNudgeFade = 24;

const char* hintText(Hint h) {
  switch (h) {
    case Hint::Move:
      return "Tap to move the pot away from the figures!";
    case Hint::Catch:
      return "Tap the figures to catch them!";
    case Hint::Continue:
      return "Tap to continue";
    default:
      return "";
  }
}

}  // namespace

bool speakerHit(const Camera& cam, Vec2 screen) {
  // The corner up to a fingertip's width right of and below the button: a tap that misses it
  // towards the screen's edge still finds it.
  Vec2 w = cam.screenToWorld(screen);
  return w.x <= kSpeakerCentre.x + kSpeakerReach && w.y >= kSpeakerCentre.y - kSpeakerReach;
}

int noticeAlpha(int age) {
  if (age < 0 || age >= kNoticeTicks) return 0;
  int in = std::min(age + 1, kNoticeFadeTicks),
      out = std::min(kNoticeTicks - age, kNoticeFadeTicks);
  return 255 * std::min(in, out) / kNoticeFadeTicks;
}

std::string noticeText(const std::string& message, const std::string& storePath) {
  std::string text = message.substr(0, message.find('\n'));
  size_t slash = storePath.rfind('/');
  if (slash != std::string::npos) {
    const std::string folder = storePath.substr(0, slash + 1);
    for (size_t at = text.find(folder); !folder.empty() && at != std::string::npos;
         at = text.find(folder, at))
      text.erase(at, folder.size());
  }
  while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

int hintPhase(Hint hint, int age) {
  switch (hint) {
    case Hint::Move:
    case Hint::Catch:
      return age % kTapPeriod;
    case Hint::Continue:
      return std::min(age, kNudgeFade);
    default:
      return 0;
  }
}

Overlay::Overlay(SDL_Renderer* sdl) : sdl_(sdl) {}

Overlay::~Overlay() {
  for (auto& [key, tex] : pieces_) SDL_DestroyTexture(tex);
}

namespace {

using PieceFn = std::function<void(cairo_t*)>;

SDL_Texture* paintPiece(SDL_Renderer* sdl, float w, float h, double ppu, const PieceFn& paint) {
  int pw = std::max(1, static_cast<int>(std::ceil(w * ppu)));
  int ph = std::max(1, static_cast<int>(std::ceil(h * ppu)));
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(image);
  cairo_scale(cr, ppu, ppu);  // paint in world units
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  SDL_Texture* tex = textureFromCairo(sdl, image);
  cairo_surface_destroy(image);
  return tex;
}

// Draws a w × h (world units) texture centred on c, through the camera, at alpha.
void place(SDL_Renderer* sdl, SDL_Texture* tex, const Camera& cam, Vec2 c, float w, float h,
           int alpha = 255) {
  if (!tex || alpha <= 0) return;
  float ppu = cam.screenH / (2 * cam.halfHeight);
  Vec2 s = cam.worldToScreen(c);
  SDL_FRect dst{s.x - w * ppu / 2, s.y - h * ppu / 2, w * ppu, h * ppu};
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
  SDL_RenderCopyF(sdl, tex, nullptr, &dst);
}

}  // namespace

void Overlay::draw(const OverlayLook& look, const Camera& cam, int areaH) {
  if (!sdl_ || areaH <= 0 || cam.halfHeight <= 0) return;
  // Real pixels per world unit: the drawn area is the whole logical screen.
  const double ppu = areaH / (2.0 * cam.halfHeight);
  if (ppu != ppu_) {
    for (auto& [key, tex] : pieces_) SDL_DestroyTexture(tex);
    pieces_.clear();
    ppu_ = ppu;
  }
  auto get = [&](const std::string& key, float w, float h, const PieceFn& paint) {
    auto it = pieces_.find(key);
    if (it != pieces_.end()) return it->second;
    SDL_Texture* tex = paintPiece(sdl_, w, h, ppu, paint);
    pieces_[key] = tex;
    return tex;
  };

  if (look.hint == Hint::Move || look.hint == Hint::Catch) {
    const std::string text = hintText(look.hint);
    TextPanel t = layoutText(text, kBannerWidth, kBannerText);
    SDL_Texture* banner = get("banner:" + text, static_cast<float>(t.w), static_cast<float>(t.h),
                              [&](cairo_t* cr) { paintTextPanel(cr, t); });
    place(sdl_, banner, cam, kBannerCentre, static_cast<float>(t.w), static_cast<float>(t.h));
    // The hand's tap: it comes down on the spot, a ring spreads from the fingertip, it lifts.
    const Vec2 tap = look.hint == Hint::Move ? kMoveTap : kCatchTap;
    const float p = static_cast<float>(look.hintPhase) / kTapPeriod;
    float lift = p < 0.3f    ? 0.35f * (1 - p / 0.3f)
                 : p < 0.55f ? 0
                             : std::min(1.f, (p - 0.55f) / 0.25f) * 0.35f;
    if (look.hint == Hint::Move) {
      SDL_Texture* arrow = get("arrow", kArrowW, kArrowH, [&](cairo_t* cr) {
        paintArrow(cr, kArrowCorner, kArrowFrom, kArrowTo);
      });
      place(sdl_, arrow, cam, {kArrowCorner.x + kArrowW / 2, kArrowCorner.y - kArrowH / 2}, kArrowW,
            kArrowH);
    }
    if (p >= 0.3f && p < 0.85f) {
      float q = (p - 0.3f) / 0.55f;
      float side = kRingSide * (0.3f + 0.7f * q);
      SDL_Texture* ring =
          get("ring", kRingSide, kRingSide, [&](cairo_t* cr) { paintRing(cr, kRingSide); });
      place(sdl_, ring, cam, tap, side, side, static_cast<int>(255 * (1 - q)));
    }
    SDL_Texture* hand = get("hand", kHandW, kHandH, [&](cairo_t* cr) { paintHand(cr, kHandW); });
    // The fingertip on the spot.
    place(sdl_, hand, cam, {tap.x + 0.15f * kHandW, tap.y - kHandH / 2 - lift}, kHandW, kHandH);
  } else if (look.hint == Hint::Continue) {
    const std::string text = hintText(look.hint);
    TextPanel t = layoutText(text, kNudgeWidth, kNudgeText);
    SDL_Texture* pill = get("nudge", static_cast<float>(t.w), static_cast<float>(t.h),
                            [&](cairo_t* cr) { paintTextPanel(cr, t); });
    place(sdl_, pill, cam, {0, kNudgeY}, static_cast<float>(t.w), static_cast<float>(t.h),
          255 * std::min(look.hintPhase, kNudgeFade) / kNudgeFade);
  }

  if (look.speaker) {
    const float side = 2.4f * kSpeakerRadius;
    SDL_Texture* speaker = get("speaker:" + std::to_string(static_cast<int>(look.sound)), side,
                               side, [&](cairo_t* cr) { paintSpeaker(cr, side, look.sound); });
    place(sdl_, speaker, cam, kSpeakerCentre, side, side);
  }

  if (!look.notice.empty()) {
    const std::string key = "notice:" + look.notice;
    // One notice at a time: the one before is not kept.
    for (auto it = pieces_.begin(); it != pieces_.end();) {
      if (it->first.rfind("notice:", 0) == 0 && it->first != key) {
        SDL_DestroyTexture(it->second);
        it = pieces_.erase(it);
      } else {
        ++it;
      }
    }
    TextPanel t = layoutText(look.notice, kNoticeWidth, kNoticeText);
    SDL_Texture* note = get(key, static_cast<float>(t.w), static_cast<float>(t.h),
                            [&](cairo_t* cr) { paintTextPanel(cr, t); });
    place(sdl_, note, cam, {0, kNoticeBottom + static_cast<float>(t.h) / 2},
          static_cast<float>(t.w), static_cast<float>(t.h), look.noticeAlpha);
  }
}

}  // namespace bp
