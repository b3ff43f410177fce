// Cases of the boss's twin beam: the boss in the huge pool with its beam
// slot at every length, the beam flag set or cleared, scripts of none to
// their whole room of steps read before, at and after their last step,
// step timers about running out, both flat lists from empty to beyond
// full, ships that meet the beam's boxes at their edges, and the sounds
// the beam stops and requests.
#pragma once

#include "tests/game/twins/boss_beam.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/probe.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/twin.h"

namespace boss_beam_cases {

struct Beam {
  uint32_t rec;
  int32_t x, y;
};

// The boss at a4, placed about the camera, its beam flag set three times
// in four (any non-zero byte) and its beam slot shown.
inline Beam boss(TwinCase &c, TwinRng &rng) {
  Beam b;
  b.rec = boss_cases::record(c, rng);
  uint32_t camera = rng.one_in(4) ? rng.next() : uint32_t(rng.range(0, 0x01000000));
  c.ram32(CAMERA_X, camera);
  b.x = int32_t(camera + emitter_cases::distance(rng));
  b.y = int32_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x10000, 0x30000)));
  c.ram32(b.rec + OBJ_POS_X, uint32_t(b.x));
  c.ram32(b.rec + OBJ_POS_Y, uint32_t(b.y));
  c.ram8(b.rec + BOSS_BEAM, rng.one_in(4) ? 0 : uint8_t(rng.one_in(2) ? 0xFF : 1 + rng.below(255)));
  c.ram16(b.rec + BOSS_BEAM_STATUS, 0xFFFF);
  c.ram32(b.rec + BOSS_BEAM_ROUTINE, rng.next());
  for (uint32_t off : {BOSS_BEAM_FRAME, BOSS_BEAM_ZOOM}) c.ram16(b.rec + off, uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
  return b;
}

// A beam length of 0 to 19, its ends often.
inline uint16_t length(TwinRng &rng) {
  static constexpr uint16_t ENDS[] = {0, 1, 18, 19};
  return rng.one_in(3) ? rng.pick(ENDS) : uint16_t(rng.below(BEAM_LONGEST + 1));
}

// A script of at most `room` steps at `at` (in ROM, or in work RAM for
// the script step alone): its count word, none or negative now and then,
// and its steps; then the slot's step number before, at or past the count
// and its timer about running out, or past the wrap of the word.
inline void script(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t at, uint32_t room, bool in_rom) {
  auto put16 = [&](uint32_t a, uint16_t v) { in_rom ? c.rom16(a, v) : c.ram16(a, v); };
  int16_t count;
  switch (rng.below(6)) {
    case 0: count = int16_t(rng.range(-2, 0)); break;
    case 1: count = int16_t(room); break;
    case 2: count = int16_t(rng.one_in(2) ? 0x8000 | rng.next() : 1); break;
    default: count = int16_t(rng.range(1, int32_t(room))); break;
  }
  put16(at, uint16_t(count));
  const int32_t steps = count < 0 ? 0 : count > int16_t(room) ? int32_t(room) : count;
  for (int32_t i = 0; i < steps; i++) {
    uint32_t step = at + 2 + SCRIPT_STEP_BYTES * uint32_t(i);
    static constexpr uint16_t DURATIONS[] = {0, 1, 0xFFFF, 0x7FFF, 0x8000};
    put16(step, rng.one_in(4) ? rng.pick(DURATIONS) : uint16_t(rng.below(24)));
    put16(step + 2, uint16_t(rng.next()));
    put16(step + 4, uint16_t(rng.next()));
  }
  // The step number: the first, the last, the one after it, or any up to
  // a few past the count.
  int32_t last = steps > 0 ? steps - 1 : 0;
  int32_t number;
  switch (rng.below(5)) {
    case 0: number = 0; break;
    case 1: number = last; break;
    case 2: number = steps; break;
    default: number = rng.range(0, steps + 3); break;
  }
  c.ram16(rec + BOSS_BEAM_STEP, uint16_t(number));
  static constexpr uint16_t TIMERS[] = {0, 0, 0, 1, 0xFFFF, 2, 0x8000, 0x7FFF};
  c.ram16(rec + BOSS_BEAM_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.range(-3, 30)));
}

// The charge and fade scripts in their ROM places.
inline void scripts(TwinCase &c, TwinRng &rng, uint32_t rec, bool charge) {
  if (charge)
    script(c, rng, rec, CHARGE_SCRIPT, CHARGE_SCRIPT_STEPS, true);
  else
    script(c, rng, rec, FADE_SCRIPT, FADE_SCRIPT_STEPS, true);
}

// The ships' body boxes about the beam's two boxes at the length it is
// drawn with: one edge of a body on an edge of a box, one unit either side
// of it or on it, the other edges well inside; or a body inside, or edges
// anywhere near. Players mostly both targetable, hit flags mostly not yet
// set, so that a hit shows.
inline void ships(TwinCase &c, TwinRng &rng, const Beam &b, uint32_t drawn_length) {
  const int32_t bottom = b.y - BEAM_BASE_DY, top = bottom - int32_t(drawn_length) * BEAM_SEGMENT;
  const int32_t boxes[2][4] = {{b.x + BEAM_LEFT_BOX_LEFT, b.x + BEAM_LEFT_BOX_RIGHT, top, bottom},
                               {b.x + BEAM_RIGHT_BOX_LEFT, b.x + BEAM_RIGHT_BOX_RIGHT, top, bottom}};
  static constexpr int32_t OFF[] = {-1, 0, 1, -1, 0, 1, -256, 256};
  for (uint32_t body : {BODY_BOX_1, BODY_BOX_2}) {
    const int32_t *box = boxes[rng.below(2)];
    const int32_t cx = box[0] + (box[1] - box[0]) / 2, cy = box[2] + (box[3] - box[2]) / 2;
    const int32_t w = rng.range(0, 0x1000), h = rng.range(0, 0x1000), off = rng.pick(OFF);
    // x min, x max, y min, y max.
    int32_t e[4] = {cx - 256, cx + 256, cy - 256, cy + 256};
    switch (rng.below(6)) {
      case 0: e[0] = box[1] + off; e[1] = e[0] + w; break;
      case 1: e[1] = box[0] + off; e[0] = e[1] - w; break;
      case 2: e[2] = box[3] + off; e[3] = e[2] + h; break;
      case 3: e[3] = box[2] + off; e[2] = e[3] - h; break;
      case 4:
        e[0] = probe::near(rng, box[1]);
        e[1] = probe::near(rng, box[0]);
        e[2] = probe::near(rng, box[3]);
        e[3] = probe::near(rng, box[2]);
        break;
      default: break;
    }
    for (uint32_t i = 0; i < 4; i++) c.ram32(body + 4 * i, uint32_t(e[i]));
  }
  c.ram8(TARGETABLE, uint8_t(rng.one_in(4) ? rng.next() : 3));
  for (uint32_t flag : {HIT_FLAG_1, HIT_FLAG_2}) c.ram8(flag, uint8_t(rng.next() & (rng.one_in(4) ? 0xFF : 0x7F)));
}

// The flat lists of the charge sprites and of the beam's segments.
inline void lists(TwinCase &c, TwinRng &rng) {
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The two sounds the beam stops, the gate closed to the beam's own sound
// (a request that would play is the 68k routine's alone).
inline void stops(TwinCase &c, TwinRng &rng) {
  sound::stop_code(c, rng, BEAM_SOUND_CHARGE);
  sound::stop_code(c, rng, BEAM_SOUND_BEAM);
  sound::ring_index(c, rng);
  sound::gate(c, rng, false);
}

}  // namespace boss_beam_cases
