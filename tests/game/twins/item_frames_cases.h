// Cases of the items' per-frame routines: an item on the plane or in
// depth (sinking into the band that snaps it onto the plane or not), its
// timer at the re-aim frames and the hard bounce's, near the screen's
// edges moving out or in, over the planes of its ground image, with the
// lists it draws into near full; no player touching it.
#pragma once

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/ground_cases.h"
#include "tests/game/twins/hitbox.h"
#include "tests/game/twins/items_cases.h"

namespace item_frames_cases {

// Neither player's touch box holds any point.
inline void no_touch(TwinCase &c) {
  for (uint32_t p : {PLAYER_1, PLAYER_2}) {
    c.ram32(p + PLAYER_TOUCH_BOX, 0x7FFFFFFF);
    c.ram32(p + PLAYER_TOUCH_BOX + 4, 0x80000000);
    c.ram32(p + PLAYER_TOUCH_BOX + 8, 0x7FFFFFFF);
    c.ram32(p + PLAYER_TOUCH_BOX + 12, 0x80000000);
  }
}

// The long the case has written at `addr` so far (its last bytes there).
inline uint32_t written32(const TwinCase &c, uint32_t addr) {
  uint32_t v = 0;
  for (auto [at, byte] : c.ram)
    if (at >= addr && at < addr + 4) v = (v & ~(0xFFu << (8 * (3 - (at - addr))))) | uint32_t(byte) << (8 * (3 - (at - addr)));
  return v;
}

// Every plane names one of the four layers (the others are the game's
// own): a place moved after the plane emitters' case may lie in front of
// any of them.
inline void four_layers(TwinCase &c) {
  for (uint32_t i = 0; i < 6; i++) {
    uint32_t layer = PLANES + PLANE_BYTES * i + 4;
    c.ram16(layer, uint16_t((written32(c, layer) >> 16) & 3));
  }
}

// A depth: on the plane, the worked 600 and 540, the snapping band's edges,
// any near the plane.
inline uint32_t depth(TwinRng &rng) {
  static constexpr int32_t EDGES[] = {0, 600, 540, 546, 547, -546, -547, 0x10000, -0x10000};
  if (rng.one_in(3)) return 0;
  return uint32_t(rng.one_in(3) ? rng.pick(EDGES) : rng.range(-0x200000, 0x200000));
}

// A place around the screen's edges and middle, 24.8, from the camera for x.
inline uint32_t place(TwinRng &rng, int32_t edge) {
  const int32_t edges[] = {-edge - 1, -edge, edge, edge + 1};
  int32_t pixels = rng.one_in(2) ? rng.range(-edge - 12, edge + 12) : rng.pick(edges);
  return uint32_t(pixels * 256 + rng.range(0, 255));
}

// The item at `slot` running `routine`, with its ground image's planes,
// the target choice's players and tables, its velocities and spin, and the
// lists it may draw into.
inline void item(TwinCase &c, TwinRng &rng, uint32_t slot, uint32_t routine) {
  items_cases::target(c, rng, slot);
  ground_cases::plane_record(c, rng, slot, ITEM_X, false);
  c.ram32(slot, routine);
  uint32_t camera = written32(c, CAMERA_X);
  if (rng.one_in(2)) c.ram32(slot + ITEM_X, camera + place(rng, 240));
  if (rng.one_in(2)) c.ram32(slot + ITEM_Y, place(rng, 330));
  c.ram32(slot + ITEM_Z, depth(rng));
  four_layers(c);
  for (uint32_t f : {ITEM_VX, ITEM_VY, ITEM_TARGET_VX, ITEM_TARGET_VY})
    c.ram32(slot + f, uint32_t(rng.range(-0x800, 0x800)));
  c.ram32(slot + ITEM_SPIN, uint32_t(rng.range(0, 0x20000)));
  c.ram32(slot + ITEM_SPIN_ACC, rng.one_in(4) ? 0x7FFFF - rng.below(0x100) : rng.below(0x80000));
  no_touch(c);
  depth_list::list(c, rng);
  for (uint32_t i = 0; i < DEPTH_ZOOM_BYTES; i++) c.rom8(DEPTH_ZOOM_TABLE + i, uint8_t(rng.next()));
  emitter_cases::list(c, rng, FLAT_LIST_C, FLAT_LIST_C_END);
  c.ram8(0x40231B, uint8_t(rng.next()));
  static constexpr uint16_t REGIONS[] = {0, 1};
  c.rom16(REGION_WORD, rng.pick(REGIONS));
}

// An ordinary item's timer: running out, at the re-aim frames, at the
// hard bounce's, or any.
inline uint16_t timer(TwinRng &rng) {
  static constexpr uint16_t TIMERS[] = {0xFFFF, 0, 1, 2, 9, 89, 90, 0x8000};
  return rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.below(91));
}

// A launch: the item's place on the plane, in front of it or behind the
// view (the depth step's edges among them); the random byte that sends it
// off to either side.
inline void launch(TwinCase &c, TwinRng &rng) {
  uint32_t slot = items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)));
  item(c, rng, slot, 0x00027E88);
  static constexpr uint32_t DEPTHS[] = {0, 0xFFFF0100, 0xFFFF0000, 0xFFFEFF00, 0xFFF00000};
  if (rng.one_in(3)) c.ram32(slot + ITEM_Z, rng.pick(DEPTHS) | rng.below(256));
  c.ram8(0x4000F8, uint8_t(rng.next()));
}

// An ejected item: its pickup delay running (or out, no player touching
// it), its life running or out and its fall at its fastest or not.
inline void ejected(TwinCase &c, TwinRng &rng, uint32_t slot) {
  item(c, rng, slot, 0x0002836E);
  static constexpr uint16_t DELAYS[] = {0xFFFF, 0, 1, 9, 0x8000};
  c.ram16(slot + ITEM_TARGET_VX, rng.pick(DELAYS));
  static constexpr uint16_t LIVES[] = {0, 1, 112, 0xFFFF, 0x8000};
  c.ram16(slot + ITEM_TIMER, rng.one_in(2) ? rng.pick(LIVES) : uint16_t(rng.below(113)));
  if (rng.one_in(4)) c.ram32(slot + ITEM_VY, uint32_t(rng.range(-515, -505)));
}

// The laser item: swaying near the middle's and the far side's edges at
// any speed up to its most, climbing, in depth only where the depth list
// takes it; its frame count and the frame about to wrap.
inline void laser_item(TwinCase &c, TwinRng &rng, uint32_t slot) {
  item(c, rng, slot, 0x000284A8);
  uint32_t camera = written32(c, CAMERA_X);
  static constexpr int32_t SWAYS[] = {-0x4001, -0x4000, -0x1801, -0x1800, 0x1800, 0x1801, 0};
  int32_t v = rng.one_in(2) ? rng.pick(SWAYS) : rng.range(-0x6000, 0x6000);
  c.ram32(slot + ITEM_X, camera + uint32_t(v));
  static constexpr int32_t SPEEDS[] = {0, 448, 447, 444, -448, -444, -1, 1, 224, -224};
  c.ram32(slot + ITEM_VX, uint32_t(rng.one_in(2) ? rng.pick(SPEEDS) : rng.range(-460, 460)));
  static constexpr int32_t HEIGHTS[] = {-0xB000, -0xAFFF, -0xB001};
  if (rng.one_in(3)) c.ram32(slot + ITEM_Y, uint32_t(rng.pick(HEIGHTS)));
  uint32_t z = rng.one_in(2) ? 0 : uint32_t(rng.range(-0xE000, 0x200000));
  c.ram32(slot + ITEM_Z, z);
  if (z) depth_list::list_with_room(c, rng);
  uint16_t frames = uint16_t(rng.one_in(4) ? rng.below(12) : 8);
  c.ram16(slot + 48, frames);
  c.ram32(slot + 52, 0xC01AA);
  c.ram16(slot + ITEM_SPIN_ACC, uint16_t(rng.one_in(2) ? frames - rng.below(2) : rng.below(16)));
}

}  // namespace item_frames_cases
