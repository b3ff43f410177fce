// The live controls panel under the score plate: a joystick whose knob leans
// with the stick, four direction arrows, the four buttons, START and COIN.
#include <algorithm>
#include <cmath>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"

namespace tvn_bezel {

// Stacks m + 1 one-pixel strips from the tip to the base. Direction 0 points up, 1 down, 2 left
// and any other value right. A size of 7 gives m = 7 and eight strips, growing from 1 pixel at the
// tip to 12.9 at the base.
void fill_arrow(SDL_Renderer *r, float cx, float cy, float size, int direction, Rgb c, int a) {
  set_color(r, c, a);
  const int m = std::max(2, int(std::lroundf(size)));
  const float half = 0.5f * m;
  for (int i = 0; i <= m; ++i) {
    // side is half of the growth in len, so the strips widen evenly about the one-pixel tip.
    const float len = 1.7f * i + 1, side = 0.85f * i;  // strip i, widening from the tip
    switch (direction) {
      case 0: fill_rect(r, cx - side, cy - half + i, len, 1); break;
      case 1: fill_rect(r, cx - side, cy + half - i, len, 1); break;
      case 2: fill_rect(r, cx - half + i, cy - side, 1, len); break;
      default: fill_rect(r, cx + half - i, cy - side, 1, len); break;
    }
  }
}

}  // namespace tvn_bezel

using namespace tvn_bezel;

namespace {

// Where the plate and its joystick sit in the left band p.
struct ControlsLayout {
  PlateGeom g;
  float jx, jy, radius;  // joystick
};

// The static plate and the live drawing both take their positions from here, so the moving stick
// lands on the base already drawn into the backdrop. Anything placed by another formula would
// drift off it.
ControlsLayout controls_layout(const SDL_FRect &p) {
  // Six pixels below the score plate.
  const float py = p.y + 0.012f * p.h + BezelRenderer::hiscore_plate_height(p.w, p.h) + 6;
  const PlateGeom g = plate_geom(p, true, BezelRenderer::hud_plate_height(p.w, p.h), py);
  // The smaller bound wins, so the base fits short plates as well as narrow ones: 140 x 200 gives
  // min(29, 26.6) = 26.6.
  return {g, g.x + 0.5f * g.w, g.y + 0.37f * g.h, std::min(0.145f * g.h, 0.19f * g.w)};
}

// The part of the joystick that never moves: a dark disc, two rings and a crosshair whose arms
// stop 2 pixels inside the inner ring.
void draw_joystick_base(SDL_Renderer *r, float jx, float jy, float radius) {
  if (radius + 2.5f > 0.25f) fill_disc(r, jx, jy, radius + 2.5f, {4, 8, 12}, 215);
  draw_ring(r, jx, jy, radius + 2, 24, {38, 82, 62}, 175);
  draw_ring(r, jx, jy, radius, 24, {62, 175, 118}, 215);
  SDL_SetRenderDrawColor(r, 40, 105, 76, 110);
  SDL_RenderLine(r, jx - radius + 2, jy, jx + radius - 2, jy);
  SDL_RenderLine(r, jx, jy - radius + 2, jx, jy + radius - 2);
}

// The arrows and the stick over the base.
void draw_joystick(SDL_Renderer *r, float jx, float jy, float radius, const GameTelemetry &tm) {
  // Arrow centres stay at least 7.5 pixels outside the ring; above a radius of about 22 the
  // proportional gap takes over.
  const float dist = radius + std::max(7.5f, 0.34f * radius);
  const float size = std::max(3.5f, 0.21f * radius);
  // The order has to match the direction codes of fill_arrow, because the loop passes the index i
  // as the direction.
  const struct {
    float dx, dy;
    bool held;
  } arrows[4] = {{0, -1, tm.up}, {0, 1, tm.down}, {-1, 0, tm.left}, {1, 0, tm.right}};
  for (int i = 0; i < 4; ++i) {
    const float ax = jx + arrows[i].dx * dist, ay = jy + arrows[i].dy * dist;
    if (arrows[i].held) {
      // The halo goes down first so that the bright arrow stays sharp on top of it.
      fill_disc(r, ax, ay, 1.55f * size, {60, 255, 150}, 72);
      fill_arrow(r, ax, ay, size, i, {145, 255, 195}, 255);
    } else {
      fill_arrow(r, ax, ay, size, i, {65, 105, 92}, 170);
    }
  }

  // Opposite directions cancel; a diagonal leans the same distance.
  float sx = float(int(tm.right && !tm.left) - int(tm.left && !tm.right));
  float sy = float(int(tm.down && !tm.up) - int(tm.up && !tm.down));
  // Right and down together give (1, 1) with length 1.414, so each part becomes 0.707. With no net
  // direction the length is 0, and the division below has to be skipped.
  const float len = std::hypot(sx, sy);
  const bool moving = len > 0.01f;
  if (moving) {
    sx /= len;
    sy /= len;
  }
  // The knob's centre travels 0.56 of the radius. With a knob of 0.37 that reaches 0.93, still
  // inside the ring, as long as the 5.5-pixel minimum is not in force.
  const float kx = jx + 0.56f * radius * sx, ky = jy + 0.56f * radius * sy;
  const float kr = std::max(5.5f, 0.37f * radius);
  // The shaft is a bright line between two dark ones. It comes before the knob, whose discs then
  // cover its upper end.
  SDL_SetRenderDrawColor(r, 55, 78, 72, 230);
  SDL_RenderLine(r, jx - 1, jy, kx - 1, ky);
  SDL_RenderLine(r, jx + 1, jy, kx + 1, ky);
  SDL_SetRenderDrawColor(r, 170, 220, 195, 255);
  SDL_RenderLine(r, jx, jy, kx, ky);
  if (moving) fill_disc(r, kx, ky, 1.55f * kr, {65, 255, 155}, 65);
  // Painted back to front: shadow down and to the right, body, lighter cap, then a small
  // highlight. The last two shift up and left, as if lit from there.
  fill_disc(r, kx + 1.5f, ky + 2, kr, {0, 0, 0}, 120);
  fill_disc(r, kx, ky, kr, moving ? Rgb{42, 195, 115} : Rgb{26, 130, 85}, 255);
  fill_disc(r, kx - 0.12f * kr, ky - 0.14f * kr, 0.72f * kr,
            moving ? Rgb{105, 250, 165} : Rgb{58, 185, 122}, 255);
  fill_disc(r, kx - 0.3f * kr, ky - 0.32f * kr, 0.28f * kr, {235, 255, 245}, 235);
}

// m is the button's radius and s1 the text scale. A glyph is 8 * s1 pixels square, so starting the
// label 4 * s1 before the centre on both axes centres it.
void draw_button(SDL_Renderer *r, float bx, float by, float m, float s1, const char *label, Rgb c,
                 bool held) {
  // On buttons too small for it the letter would spill onto its neighbours.
  const bool label_fits = 8 * s1 <= 2 * m;
  if (held) {
    if (1.55f * m > 0.25f) fill_disc(r, bx, by, 1.55f * m, c, 75);
    fill_disc(r, bx, by, m + 1.5f, {8, 14, 18}, 245);
    if (m > 0.25f) {
      fill_disc(r, bx, by, m, c, 255);
      if (0.62f * m > 0.25f) fill_disc(r, bx, by - 0.18f * m, 0.62f * m, {240, 255, 250}, 95);
    }
    if (label_fits) draw_text_plain(r, bx - 4 * s1, by - 4 * s1, s1, {8, 18, 16}, label);
    return;
  }
  fill_disc(r, bx + 1, by + 1.5f, m + 1.5f, {0, 0, 0}, 120);
  fill_disc(r, bx, by, m + 1.5f, {10, 16, 22}, 245);
  // An idle face is a dim version of the button's colour: {255, 196, 62} becomes {61, 51, 28}. The
  // ring drawn next carries the full colour, so the buttons can be told apart at rest.
  if (m > 0.25f) fill_disc(r, bx, by, m, {c.r / 5 + 10, c.g / 5 + 12, c.b / 5 + 16}, 245);
  draw_ring(r, bx, by, m, 16, c, 185);
  if (0.45f * m > 0.25f) fill_disc(r, bx, by - 0.28f * m, 0.45f * m, {255, 255, 255}, 22);
  // Halving and adding 120 gives a pale tint that peaks at 247, so it cannot overflow a colour
  // byte.
  if (label_fits)
    draw_text_shadow(r, bx - 4 * s1, by - 4 * s1, s1,
                     {c.r / 2 + 120, c.g / 2 + 120, c.b / 2 + 120}, label);
}

struct Box {
  float x, y, w, h;
};

// `right`: where the label has to end, at the next box or the plate's edge.
void draw_start_coin(SDL_Renderer *r, const Box &b, float right, float s1, int glow,
                     const char *label, Rgb c, Rgb held_fill, bool held) {
  // The lamp dot scales with the box height: a box 15 high has a dot of radius 2.55, centred 7.05
  // pixels from its left edge.
  const float dr = 0.17f * b.h;
  const float dx = b.x + dr + 4.5f, dy = b.y + 0.5f * b.h;
  if (held) {
    if (b.w + 2 > 0) {
      // The glow is one pixel larger on each side than the nearly opaque fill that follows, so its
      // pulse shows mainly as a border.
      set_color(r, c, glow);
      fill_rect(r, b.x - 1, b.y - 1, b.w + 2, b.h + 2);
    }
    if (b.w > 0) {
      set_color(r, held_fill, 235);
      fill_rect(r, b.x, b.y, b.w, b.h);
    }
    draw_rect_outline(r, b.x, b.y, b.w, b.h, c, 240);
    fill_disc(r, dx, dy, 1.8f * dr, c, 100);
    fill_disc(r, dx, dy, dr, c, 255);
  } else {
    if (b.w > 0) {
      set_color(r, {12, 19, 26}, 225);
      fill_rect(r, b.x, b.y, b.w, b.h);
    }
    draw_rect_outline(r, b.x, b.y, b.w, b.h, {58, 78, 92}, 165);
    fill_disc(r, dx, dy, dr, {45, 62, 70}, 255);
  }
  // The label gets what is left between the dot and `right`. When that is too little for one
  // character, fit_text returns an empty string and nothing is drawn.
  const float lx = dx + dr + 4;
  draw_text_shadow(r, lx, b.y + 0.5f * (b.h - 8 * s1), s1,
                   held ? Rgb{245, 255, 245} : Rgb{155, 175, 185},
                   fit_text(label, right - lx, s1).c_str());
}

}  // namespace

// Holds only what is the same in every frame; the lamp, stick, buttons and boxes belong to
// draw_controls. The heading stops short of the lamp and shrinks to "P1" when the full text has no
// room.
void BezelRenderer::draw_controls_plate(SDL_Renderer *r, const SDL_FRect &p) const {
  const ControlsLayout l = controls_layout(p);
  const PlateGeom &g = l.g;
  draw_hud_plate(r, g.x, g.y, g.w, g.h, {68, 232, 140});
  draw_text_shadow(r, g.tx, g.y + 2 + 0.5f * (g.hb - 8 * g.s1), g.s1, {185, 255, 210},
                   fit_text("P1 CONTROLS", lamp_left(g) - g.tx, g.s1).c_str());
  draw_joystick_base(r, l.jx, l.jy, l.radius);
}

// Expects the plate and joystick base to be on the output already, since it draws neither. p must
// be the same rectangle the plate was drawn with.
void BezelRenderer::draw_controls(SDL_Renderer *r, const SDL_FRect &p, const GameTelemetry &tm,
                                  float t) const {
  const ControlsLayout l = controls_layout(p);
  const PlateGeom &g = l.g;
  // The header lamp lights for any of the ten inputs, so a press shows even where a single control
  // is hard to see.
  const bool any = tm.up || tm.down || tm.left || tm.right || tm.button1 || tm.button2 ||
                   tm.button3 || tm.button4 || tm.start || tm.coin;
  draw_status_lamp(r, g, any, {{70, 255, 150}, 70, {110, 255, 170}, {35, 95, 65}});

  draw_joystick(r, l.jx, l.jy, l.radius, tm);

  const float m = std::min(0.075f * g.h, 0.095f * g.w);
  const struct {
    const char *label;
    Rgb color;
    bool held;
  } buttons[4] = {{"Z", {58, 228, 138}, tm.button1},
                  {"X", {68, 188, 255}, tm.button2},
                  {"C", {255, 196, 62}, tm.button3},
                  {"V", {245, 102, 180}, tm.button4}};
  // Centres fall at 0.175, 0.392, 0.608 and 0.825 of the width, symmetric about the middle. They
  // are 0.2167 apart, while a face is at most 0.19 wide, which leaves a gap.
  for (int i = 0; i < 4; ++i)
    draw_button(r, g.x + (0.175f + 0.2167f * i) * g.w, g.y + 0.675f * g.h, m, g.s1,
                buttons[i].label, buttons[i].color, buttons[i].held);

  // START and COIN pulse together while held.
  const float bh = std::max(15.0f, 0.115f * g.h);
  // Two equal boxes with 5 pixels between them fill the inner width: 125 gives 60 each.
  const float bwid = 0.5f * (g.iw - 5);
  const float sy = g.y + g.h - g.pad - bh - 1;
  // The sine swings the factor between 0.1 and 1, so the alpha runs from 8 to 85, about once every
  // 1.26 seconds.
  const int glow = int(85 * (0.55f + 0.45f * std::sin(5 * t)));
  const Box start{g.tx, sy, bwid, bh}, coin{g.tx + bwid + 5, sy, bwid, bh};
  // START's label must end one pixel before the COIN box, while COIN's may run on to the plate's
  // edge.
  draw_start_coin(r, start, coin.x - 1, g.s1, glow, "START", {80, 245, 145}, {26, 81, 48},
                  tm.start);
  draw_start_coin(r, coin, g.x + g.w - 1, g.s1, glow, "COIN", {255, 205, 70}, {85, 68, 23},
                  tm.coin);
}
