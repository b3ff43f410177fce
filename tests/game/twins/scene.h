/* The scripted scene shown outside play, as the twins of its timeline, its
   tasks, its sprites and palettes and their case generators see it: plain
   defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_SCENE_H
#define TVN_TWIN_SCENE_H

#include "depth_list.h"
#include "palette.h"

#define SCENE_FRAME 0x0040F04C /* word; its low byte's bit 0 is the parity */
#define SCENE_PARITY 0x0040F04D
#define SCENE_EVENT_INDEX 0x0040F04E /* word: 0, 2, ... 30 */
#define SCENE_EFFECT_COUNT 0x0040F050
#define SCENE_OFFSET_X 0x0040F052 /* longs, 16.16 */
#define SCENE_OFFSET_Y 0x0040F056
#define SCENE_OFFSET_Z 0x0040F05A
#define SCENE_POSITION 0x0040F05E /* words x, y, z, 4 apart */
#define SCENE_SCREEN 0x0040F06A   /* words x, y, zoom, divisor */

/* The timeline's events: frame words and parameter longs, 15 of each. */
#define EVENT_FRAMES 0x000AA208
#define EVENT_PARAMETERS 0x000AA1CC
#define EVENT_INDEX_END 30
#define EVENT_TASK_TYPE 1

/* The pre-projected requests of the depth list the scene's sprites use, by
   how they draw: one definition, one frame, a zoomed frame, through 0x032542,
   a frame zoomed through the table, zoomed in x and y. */
#define EMIT_DEFINITION 0x0002EA7C
#define EMIT_FRAME 0x0002EC78
#define EMIT_ZOOMED 0x0002ECCE
#define EMIT_032542 0x0002ED76
#define EMIT_TABLE_ZOOMED 0x0002EDCC
#define EMIT_AXIS_ZOOMED 0x0002EE20

/* The scene locals of the split groups: the two halves' x, four appearance
   counters, a zoom countdown. */
#define HALF_LEFT 4
#define HALF_RIGHT 6
#define COUNTERS 8
#define ZOOM_COUNTDOWN 16

#define LAYER1_Y 0x004000B4 /* longs, 16.16 */
#define LAYER3_X 0x004000C0
#define LAYER3_Y 0x004000C4

#define TILE_LAYOUT 0x00013090
#define LAYER3_LAYOUT 0x000AA192
#define LAYER3_PLAYFIELD 0x00616000

/* The scene's colours: 31-colour blocks queued as copies. */
#define SCENE_COLOURS 30 /* the count word of a block */
#define SCENE_COLOUR_BYTES 62
#define SCENE_COLOUR_TABLES 0x000A9982
#define SCENE_COLOUR_TABLES_END 0x000AA104

#ifndef __ASSEMBLER__

#include <cstdint>
#include <initializer_list>

#include "tests/game/twins/camera_cases.h"
#include "tests/game/twins/fade_tasks.h"
#include "tests/game/twins/sine_cases.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/twin.h"

namespace scene {

// A scene frame: mostly near the frames the scene's routines test, else any
// frame the scene runs through.
inline uint16_t frame(TwinRng &rng, std::initializer_list<int> near) {
  if (rng.one_in(4)) return uint16_t(rng.range(0, 1500));
  int f = int(near.begin()[rng.below(uint32_t(near.size()))]);
  return uint16_t(f + rng.range(-2, 2));
}

// The scene's ROM colour tables, any words, and a queue with room for
// `blocks` entries of 31 colours, for some of them or for none.
inline void colour_queue(TwinCase &c, TwinRng &rng, uint32_t blocks) {
  constexpr uint32_t ENTRY = 4 * SCENE_COLOURS + 12;
  palette::tables(c, rng);
  for (uint32_t at = SCENE_COLOUR_TABLES; at < SCENE_COLOUR_TABLES_END; at += 2) c.rom16(at, palette::word(rng));
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS - 4 * SCENE_COLOURS - ENTRY * (blocks - 1),
                                                ENTRY * blocks));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The depth list of a scene sprite routine, mostly near full, and its
// parity: any scene frame.
inline void sprites(TwinCase &c, TwinRng &rng) {
  depth_list::emitter(c, rng);
  c.ram16(SCENE_FRAME, uint16_t(rng.next()));
}

// Scene locals at a2 in work RAM: the halves near the middle or anywhere,
// the counters below, at and above 0, the zoom countdown on its steps of 15
// from 225, or any word.
inline uint32_t locals(TwinCase &c, TwinRng &rng) {
  uint32_t a2 = depth_list::task_frame(rng);
  for (uint32_t at : {HALF_LEFT, HALF_RIGHT})
    c.ram16(a2 + at, uint16_t(rng.one_in(3) ? rng.next() : rng.range(-80, 80)));
  for (uint32_t k = 0; k < 4; k++)
    c.ram16(a2 + COUNTERS + 2 * k, uint16_t(rng.one_in(4) ? rng.next() : rng.range(-3, 3)));
  c.ram16(a2 + ZOOM_COUNTDOWN, uint16_t(rng.one_in(4) ? rng.next() : 15 * rng.range(0, 15)));
  return a2;
}

// A composite object in depth: a point for the transform (D0-D2, visible
// or not) with the camera and its rotation, the list near full or not, any
// zoom bytes, any parity; returns the camera's words.
inline camera_cases::CameraWords object(TwinCase &c, TwinRng &rng) {
  camera_cases::CameraWords cam = camera_cases::point(c, rng, 0, 0x70FF);
  depth_list::list(c, rng);
  for (uint32_t d = 0; d < 2048; d += 4) c.rom32(DEPTH_ZOOM_TABLE + d, rng.next());
  c.ram16(SCENE_FRAME, uint16_t(rng.next()));
  return cam;
}

// The same with the point as the camera plus the scene's offsets.
inline void offset_object(TwinCase &c, TwinRng &rng) {
  camera_cases::CameraWords cam = object(c, rng);
  c.ram32(SCENE_OFFSET_X, uint32_t(uint16_t(c.d[0] - cam.x)) << 16 | (rng.next() & 0xFFFF));
  c.ram32(SCENE_OFFSET_Y, uint32_t(uint16_t(c.d[1] - cam.y)) << 16 | (rng.next() & 0xFFFF));
  c.ram32(SCENE_OFFSET_Z, uint32_t(uint16_t(c.d[2] - cam.z)) << 16 | (rng.next() & 0xFFFF));
  for (uint32_t &r : c.d) r = rng.next();
}

// The effect's frame counter: running, at its last frames, run out, or any.
inline void effect(TwinCase &c, TwinRng &rng) {
  c.ram16(SCENE_EFFECT_COUNT, uint16_t(rng.one_in(5) ? rng.next() : rng.range(-1, 9)));
}

// A scene task's first frame: a running task calls it, and its first wait
// hands the CPU on to a task due after it or to the main loop.
inline void first_frame(TwinCase &c, TwinRng &rng) {
  int a = fade::caller(c, rng, 0);
  fade::pass_on(c, rng, a + 1);
  c.sr = task::sr(rng);
}

// No sound may start now: outside play, with the operator option or the
// run-time gate off.
inline void sound_gate_closed(TwinCase &c, TwinRng &rng) {
  c.ram8(GAME_FLAGS, uint8_t(rng.below(0x80)));
  bool option = rng.one_in(2);
  c.ram8(ATTRACT_SOUND, option ? uint8_t(1 + rng.below(255)) : 0);
  c.ram8(ATTRACT_SOUND_GATE, option ? 0 : uint8_t(rng.next()));
}

// The view's angles and the sine table its rotation terms come from.
inline void view(TwinCase &c, TwinRng &rng) {
  sine_table(c, rng);
  for (uint32_t a : {ANGLE_1, ANGLE_2}) c.ram16(a, uint16_t(rng.next()));
}

// A drifting sprite's first frame: on and off the frames where it climbs,
// drawn into a list with room or full, layer 3 anywhere, no sound able to
// start.
inline void drifting(TwinCase &c, TwinRng &rng) {
  first_frame(c, rng);
  sprites(c, rng);
  sound_gate_closed(c, rng);
  c.ram32(LAYER3_X, rng.next());
  c.ram32(LAYER3_Y, rng.next());
  c.sr = task::sr(rng);
}

}  // namespace scene

#endif
#endif
