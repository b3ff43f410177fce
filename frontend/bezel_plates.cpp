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

constexpr Rgb kRowLabel{185, 205, 215};  // LIVES and AREA

// Digits ending at the box's inner right, centred in a box of height bh at by.
// A box too narrow for all of them shows the low digits, as the seven-digit
// limit already does.
void right_digits(SDL_Renderer *r, const PlateGeom &g, float by, float bh, float scale,
                  const std::string &text, Rgb c) {
  const size_t fit = size_t(std::max(0.0f, std::floor((g.iw - 5) / (8 * scale))));
  const std::string shown = text.size() > fit ? text.substr(text.size() - fit) : text;
  const float x = g.rx - 4 - 8 * scale * float(shown.size());
  draw_text_shadow(r, x, by + 0.5f * (bh - 8 * scale), scale, c, shown.c_str());
}

// A label from the plate's text left up to `right`.
void draw_label(SDL_Renderer *r, const PlateGeom &g, float right, float y, Rgb c,
                const char *text) {
  draw_text_shadow(r, g.tx, y, g.s1, c, fit_text(text, right - g.tx, g.s1).c_str());
}

// The two texts of a foot line at scale 1: the right one whole or not at all,
// the left one shortened to the room left of it.
void foot_line(SDL_Renderer *r, const PlateGeom &g, float y, const std::string &left, Rgb lc,
               const std::string &right, Rgb rc) {
  float end = g.rx;
  if (8 * float(right.size()) <= g.iw) {
    end = g.rx - 8 * float(right.size());
    draw_text_plain(r, end, y, 1, rc, right.c_str());
    end -= 8;  // one character of space between them
  }
  draw_text_plain(r, g.tx, y, 1, lc, fit_text(left, end - g.tx, 1).c_str());
}

// Lives: up to five icons from the right, then "+n" for the rest; the row
// at lt, rh high.
void draw_lives(SDL_Renderer *r, const PlateGeom &g, float lt, float rh, const GameTelemetry &tm) {
  const float s1 = g.s1;
  const float ly = lt + 0.5f * (rh - 8 * s1);
  const int n = life_icons(tm.lives);
  float lives_left = g.rx - 8 * s1;  // where the icons or the "0" begin
  if (n == 0) {
    draw_text_shadow(r, lives_left, ly, s1, {110, 125, 135}, "0");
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
    lives_left = x1 - 1.4f * ir;
    const std::string more = extra_lives_text(tm.lives);
    if (!more.empty()) {
      lives_left = x1 - ir - 8 * s1 * float(more.size()) - 3;
      draw_text_shadow(r, lives_left, ly, s1, {130, 255, 180}, more.c_str());
    }
  }
  draw_label(r, g, lives_left - 2, ly, kRowLabel, "LIVES");
}

// Area, lit amber while a game is on: the row at at, rh high, its box bh2.
void draw_area(SDL_Renderer *r, const PlateGeom &g, float at, float rh, float bh2,
               const GameTelemetry &tm) {
  const float s1 = g.s1;
  const std::string area = area_text(tm);
  const bool live = tm.in_game && tm.area > 0;
  const float bw2 = 8 * s1 * float(area.size()) + 8;
  const float bx = g.rx - bw2, by = at + 0.5f * (rh - bh2);
  draw_label(r, g, bx - 2, at + 0.5f * (rh - 8 * s1), kRowLabel, "AREA");
  set_color(r, live ? Rgb{38, 30, 12} : Rgb{14, 20, 28}, 225);
  fill_rect(r, bx, by, bw2, bh2);
  draw_rect_outline(r, bx, by, bw2, bh2, live ? Rgb{255, 200, 72} : Rgb{70, 90, 110},
                    live ? 185 : 110);
  draw_text_shadow(r, bx + 4, by + 0.5f * (bh2 - 8 * s1), s1,
                   live ? Rgb{255, 225, 115} : Rgb{115, 130, 145}, area.c_str());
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

namespace {

constexpr Rgb kScoreAccent{255, 120, 200}, kScoreText{255, 215, 238};

// The score plate: a label over one digit box, the digits shrunk to the room
// left under the label.
struct ScoreLayout {
  PlateGeom g;
  float lh, ls;  // label band and scale
  float bt, m;   // digit box top and height
  float ds;      // digit scale
};

ScoreLayout score_layout(const SDL_FRect &p) {
  ScoreLayout l;
  const PlateGeom &g = l.g = plate_geom(p, true, BezelRenderer::hiscore_plate_height(p.w, p.h),
                                        p.y + 0.012f * p.h);
  l.lh = std::max(14.0f, std::min(g.h - 2 * g.pad - 8, 0.3f * g.h));
  l.ls = std::max(1.0f, std::min(std::floor(l.lh / 8), std::max(1.0f, std::floor(g.iw / 84))));
  l.bt = g.y + l.lh + 4;
  l.ds = g.s2;
  const float room = std::max(8.0f, g.y + g.h - g.pad - l.bt);
  if (8 * l.ds + 4 > room) l.ds = std::max(1.0f, std::trunc((room - 4) / 8));
  l.m = std::max(room, 8 * l.ds + 4);
  if (l.m > g.y + g.h - 2 - l.bt) l.m = std::max(g.y + g.h - 2 - l.bt, 8 * l.ds + 4);
  return l;
}

constexpr Rgb kStatsAccent{72, 188, 255};

// The status strip: score and high score, each a label over a digit box,
// then lives and area, over two foot lines. Rows that would run into the
// foot lines (a plate too short for all of them) are left out.
struct StatsRow {
  const char *label;
  float y, box_y;
  Rgb color, digits;
  bool shown;
};

struct StatsLayout {
  PlateGeom g;
  float foot, foot_top;
  float bh;  // digit box height
  StatsRow rows[2];
  float lt, rh;   // lives row
  float at, bh2;  // area row and its box
  bool lives_shown, area_shown;
};

StatsLayout stats_layout(const SDL_FRect &p) {
  StatsLayout l;
  const PlateGeom &g = l.g = plate_geom(p, false, BezelRenderer::hud_plate_height(p.w, p.h),
                                        p.y + 0.012f * p.h);
  const float s1 = g.s1, s2 = g.s2;
  const float top = g.y + 2 + g.hb + 4;
  l.foot = g.y + g.h - std::max(22.0f, 0.145f * g.h) - 3;
  l.foot_top = l.foot + 4;
  const float sec = 0.31f * std::max(40.0f, l.foot - top - 3);
  l.bh = std::min(9 + 8 * s2, std::max(4 + 8 * s2, sec - (8 * s1 + 6)));
  l.rows[0] = {"1UP", top + 1, 0, {95, 245, 155}, {215, 255, 228}, false};
  l.rows[1] = {"HIGH", top + sec + 5, 0, {255, 120, 200}, {255, 215, 238}, false};
  for (StatsRow &row : l.rows) {
    row.box_y = row.y + 8 * s1 + 3;
    row.shown = row.box_y + l.bh <= l.foot_top;
  }
  l.lt = top + 1 + 2 * (sec + 5);
  l.rh = std::max(14.0f, 0.5f * (l.foot - l.lt - 4));
  l.lives_shown = l.lt + l.rh <= l.foot_top;
  l.at = l.lt + l.rh + 1;
  l.bh2 = std::max(l.rh - 2, 8 * s1 + 4);
  l.area_shown = l.at + 0.5f * (l.rh + l.bh2) <= l.foot_top;
  return l;
}

}  // namespace

void BezelRenderer::draw_hiscore_plate(SDL_Renderer *r, const SDL_FRect &p) const {
  const ScoreLayout l = score_layout(p);
  const PlateGeom &g = l.g;
  draw_hud_plate(r, g.x, g.y, g.w, g.h, kScoreAccent);
  draw_text_shadow(r, g.tx, g.y + 2 + 0.5f * (l.lh - 8 * l.ls), l.ls, kScoreText,
                   fit_text("1UP SCORE", g.iw, l.ls).c_str());
  digit_box(r, g.tx, l.bt, g.iw, l.m, kScoreAccent);
}

void BezelRenderer::draw_hiscore(SDL_Renderer *r, const SDL_FRect &p,
                                 const GameTelemetry &tm) const {
  const ScoreLayout l = score_layout(p);
  right_digits(r, l.g, l.bt, l.m, l.ds, score_text(tm.score), kScoreText);
}

void BezelRenderer::draw_stats_plate(SDL_Renderer *r, const SDL_FRect &p) const {
  const StatsLayout l = stats_layout(p);
  const PlateGeom &g = l.g;
  draw_hud_plate(r, g.x, g.y, g.w, g.h, kStatsAccent);
  draw_label(r, g, lamp_left(g), g.y + 2 + 0.5f * (g.hb - 8 * g.s1), {185, 232, 255},
             "ARCADE HUD");
  for (const StatsRow &row : l.rows) {
    if (!row.shown) continue;
    draw_label(r, g, g.rx, row.y, row.color, row.label);
    digit_box(r, g.tx, row.box_y, g.iw, l.bh, row.color);
  }
  if (g.iw > 0) {
    set_color(r, kStatsAccent, 70);
    fill_rect(r, g.tx, l.foot, g.iw, 1);
  }
}

void BezelRenderer::draw_stats(SDL_Renderer *r, const SDL_FRect &p, const GameTelemetry &tm,
                               float t) const {
  const StatsLayout l = stats_layout(p);
  const PlateGeom &g = l.g;
  const int halo = int((0.65f + 0.35f * std::sin(3.5f * t)) * 85);
  draw_status_lamp(r, g, tm.in_game, {kStatsAccent, halo, {120, 225, 255}, {40, 85, 115}});
  const uint64_t values[2] = {tm.score, tm.hiscore};
  for (int i = 0; i < 2; i++)
    if (l.rows[i].shown)
      right_digits(r, g, l.rows[i].box_y, l.bh, g.s2, score_text(values[i]), l.rows[i].digits);
  if (l.lives_shown) draw_lives(r, g, l.lt, l.rh, tm);
  if (l.area_shown) draw_area(r, g, l.at, l.rh, l.bh2, tm);

  // Foot: frame rate, render scale, native or interpreted, frame number.
  const float foot = l.foot, foot_top = l.foot_top;
  foot_line(r, g, foot_top, fps_text(tm.fps), {155, 195, 215},
            scale_text(tm.render_scale, tm.hd), tm.hd ? Rgb{130, 245, 255} : Rgb{135, 165, 185});
  foot_line(r, g, foot + 14, mode_text(tm.native),
            tm.native ? Rgb{105, 235, 155} : Rgb{240, 185, 85}, frame_text(tm.frame),
            {115, 140, 155});
}
