// The score plate (both layouts) and the status strip of the right panel,
// with the texts they show. Redrawn from the telemetry every frame.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"

namespace tvn_bezel {
namespace {

std::string format(const char *fmt, auto... args) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

// A dark box with a faint outline, the fill only when it has an area.
void digit_box(SDL_Renderer *r, float x, float y, float w, float h, Rgb outline) {
  if (w > 0 && h > 0) {
    set_color(r, {4, 8, 13}, 220);
    fill_rect(r, x, y, w, h);
  }
  draw_rect_outline(r, x, y, w, h, outline, 65);
}

// Digits ending at the box's inner right, centred in a box of height bh at by.
void right_digits(SDL_Renderer *r, const PlateGeom &g, float by, float bh, float scale,
                  const std::string &text, Rgb c) {
  const float x = g.rx - 4 - 8 * scale * float(text.size());
  draw_text_shadow(r, x, by + 0.5f * (bh - 8 * scale), scale, c, text.c_str());
}

}  // namespace

std::string score_text(uint64_t score) { return format("%" PRIu64, score % 10000000); }
std::string frame_text(uint64_t frame) { return format("F%" PRIu64, frame % 1000000); }
std::string area_text(const GameTelemetry &tm) {
  return tm.in_game && tm.area > 0 ? format("%d", tm.area) : "--";
}
std::string fps_text(float fps) { return format("%.0f FPS", double(fps)); }
std::string scale_text(int render_scale, bool hd) {
  return format("x%d%s", render_scale, hd ? " HD" : "");
}
const char *mode_text(bool native) { return native ? "NATIVE" : "INTERP"; }
int life_icons(int lives) { return std::clamp(lives, 0, 5); }
std::string extra_lives_text(int lives) { return lives > 5 ? format("+%d", lives - 5) : ""; }

}  // namespace tvn_bezel

using namespace tvn_bezel;

void BezelRenderer::draw_hiscore(SDL_Renderer *r, const SDL_FRect &p,
                                 const GameTelemetry &tm) const {
  const Rgb accent{255, 120, 200}, text{255, 215, 238};
  const PlateGeom g = plate_geom(p, true, hiscore_plate_height(p.w, p.h), p.y + 0.012f * p.h);
  draw_hud_plate(r, g.x, g.y, g.w, g.h, accent);

  const float lh = std::max(14.0f, std::min(g.h - 2 * g.pad - 8, 0.3f * g.h));
  const float ls =
      std::max(1.0f, std::min(std::floor(lh / 8), std::max(1.0f, std::floor(g.iw / 84))));
  draw_text_shadow(r, g.tx, g.y + 2 + 0.5f * (lh - 8 * ls), ls, text, "1UP SCORE");

  // The digits shrink to the room left under the label.
  const float bt = g.y + lh + 4;
  float ds = g.s2;
  const float room = std::max(8.0f, g.y + g.h - g.pad - bt);
  if (8 * ds + 4 > room) ds = std::max(1.0f, std::trunc((room - 4) / 8));
  float m = std::max(room, 8 * ds + 4);
  if (m > g.y + g.h - 2 - bt) m = std::max(g.y + g.h - 2 - bt, 8 * ds + 4);
  digit_box(r, g.tx, bt, g.iw, m, accent);
  right_digits(r, g, bt, m, ds, score_text(tm.score), text);
}

void BezelRenderer::draw_stats(SDL_Renderer *r, const SDL_FRect &p, const GameTelemetry &tm,
                               float t) const {
  const Rgb accent{72, 188, 255}, label{185, 205, 215};
  const PlateGeom g = plate_geom(p, false, hud_plate_height(p.w, p.h), p.y + 0.012f * p.h);
  const float s1 = g.s1, s2 = g.s2;
  draw_hud_plate(r, g.x, g.y, g.w, g.h, accent);
  draw_text_shadow(r, g.tx, g.y + 2 + 0.5f * (g.hb - 8 * s1), s1, {185, 232, 255}, "ARCADE HUD");
  const int halo = int((0.65f + 0.35f * std::sin(3.5f * t)) * 85);
  draw_status_lamp(r, g, tm.in_game, {accent, halo, {120, 225, 255}, {40, 85, 115}});

  // Score and high score, each a label over a digit box.
  const float top = g.y + 2 + g.hb + 4;
  const float foot = g.y + g.h - std::max(22.0f, 0.145f * g.h) - 3;
  const float sec = 0.31f * std::max(40.0f, foot - top - 3);
  const float bh = std::min(9 + 8 * s2, std::max(4 + 8 * s2, sec - (8 * s1 + 6)));
  struct Row {
    const char *label;
    float y;
    Rgb color, digits;
    uint64_t value;
  };
  const Row rows[2] = {{"1UP", top + 1, {95, 245, 155}, {215, 255, 228}, tm.score},
                       {"HIGH", top + sec + 5, {255, 120, 200}, {255, 215, 238}, tm.hiscore}};
  for (const Row &row : rows) {
    draw_text_shadow(r, g.tx, row.y, s1, row.color, row.label);
    const float by = row.y + 8 * s1 + 3;
    digit_box(r, g.tx, by, g.iw, bh, row.color);
    right_digits(r, g, by, bh, s2, score_text(row.value), row.digits);
  }

  // Lives: up to five icons from the right, then "+n" for the rest.
  const float lt = top + 1 + 2 * (sec + 5);
  const float rh = std::max(14.0f, 0.5f * (foot - lt - 4));
  const float ly = lt + 0.5f * (rh - 8 * s1);
  draw_text_shadow(r, g.tx, ly, s1, label, "LIVES");
  const int n = life_icons(tm.lives);
  if (n == 0) {
    draw_text_shadow(r, g.rx - 8 * s1, ly, s1, {110, 125, 135}, "0");
  } else {
    const float ir = std::min(5.0f, 0.27f * rh);
    const float cy = lt + 0.5f * rh;
    const float x1 = g.rx - ir - 2.5f * ir * (n - 1);
    for (int i = 0; i < n; ++i) {
      const float cx = x1 + 2.5f * ir * i;
      fill_disc(r, cx, cy, 1.4f * ir, {68, 232, 140}, 65);
      fill_disc(r, cx, cy, ir, {58, 225, 132}, 255);
      fill_disc(r, cx - 0.3f * ir, cy - 0.3f * ir, 0.32f * ir, {235, 255, 245}, 235);
    }
    const std::string more = extra_lives_text(tm.lives);
    if (!more.empty())
      draw_text_shadow(r, x1 - ir - 8 * s1 * float(more.size()) - 3, ly, s1, {130, 255, 180},
                       more.c_str());
  }

  // Area, lit amber while a game is on.
  const float at = lt + rh + 1;
  draw_text_shadow(r, g.tx, at + 0.5f * (rh - 8 * s1), s1, label, "AREA");
  const std::string area = area_text(tm);
  const bool live = tm.in_game && tm.area > 0;
  const float bh2 = std::max(rh - 2, 8 * s1 + 4);
  const float bw2 = 8 * s1 * float(area.size()) + 8;
  const float bx = g.rx - bw2, by = at + 0.5f * (rh - bh2);
  set_color(r, live ? Rgb{38, 30, 12} : Rgb{14, 20, 28}, 225);
  fill_rect(r, bx, by, bw2, bh2);
  draw_rect_outline(r, bx, by, bw2, bh2, live ? Rgb{255, 200, 72} : Rgb{70, 90, 110},
                    live ? 185 : 110);
  draw_text_shadow(r, bx + 4, by + 0.5f * (bh2 - 8 * s1), s1,
                   live ? Rgb{255, 225, 115} : Rgb{115, 130, 145}, area.c_str());

  // Foot: frame rate, render scale, native or interpreted, frame number.
  if (g.iw > 0) {
    set_color(r, accent, 70);
    fill_rect(r, g.tx, foot, g.iw, 1);
  }
  const float y1 = foot + 4, y2 = foot + 14;
  const std::string fps = fps_text(tm.fps), scale = scale_text(tm.render_scale, tm.hd);
  const std::string frame = frame_text(tm.frame);
  draw_text_plain(r, g.tx, y1, 1, {155, 195, 215}, fps.c_str());
  draw_text_plain(r, g.rx - 8 * float(scale.size()), y1, 1,
                  tm.hd ? Rgb{130, 245, 255} : Rgb{135, 165, 185}, scale.c_str());
  draw_text_plain(r, g.tx, y2, 1, tm.native ? Rgb{105, 235, 155} : Rgb{240, 185, 85},
                  mode_text(tm.native));
  draw_text_plain(r, g.rx - 8 * float(frame.size()), y2, 1, {115, 140, 155}, frame.c_str());
}
