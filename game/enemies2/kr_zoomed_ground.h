// Objects fixed to the zoomed ground layer (layer 3): their fields, the frame
// they share (laser damage, the position on the layer, the layer-3 request
// and the lock-on), and the request routine a record names.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/enemies2/kr_ground_vehicles.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::zoomed_ground {

using namespace object;

inline constexpr uint32_t GROUND_Y = 20, LAYER_X = 72, LAYER_Y = 74;
inline constexpr uint32_t SLOT_INDEX = 66, VARIANT = 67;
inline constexpr uint32_t GROUND_SPRITE = 96, GROUND_REQUEST = 100, ROW_LAST = 104;
inline constexpr uint32_t GROUND_TIMER = 112;

inline constexpr uint32_t ROWS = 0x09A670, ROW_SIZE = 16;
inline constexpr uint32_t SCRATCH[2] = {0x40E8E6, 0x40E8F6};
inline constexpr uint32_t SPAWN_BYTES_RIGHT = 0x09A8FC, SPAWN_BYTES_LEFT = 0x09A8FE;

inline constexpr uint32_t REQUEST_A = 0x02A454, REQUEST_B = 0x02A494;
inline constexpr uint32_t PLAIN = 0x09A78A, HATCH = 0x09A870, REMAINS = 0x09A95A;

inline constexpr uint16_t FIRST_SCREEN_Y = 288;
inline constexpr int16_t HATCH_CLOSED = -1, HATCH_SPENT = -2;
inline constexpr uint16_t HATCH_ENEMY = 66;
inline constexpr int32_t HATCH_SPAWN_X = 6144;

// The request routine a record names, or null for one not run natively.
inline tvn_native_fn request_of(uint32_t addr) {
  if (addr == REQUEST_A) return Kr_02A454;
  if (addr == REQUEST_B) return Kr_02A494;
  return nullptr;
}

inline void follow_ground(q7mem_t *m, uint32_t rec) {
  wr32(m, rec + POS_Y, rd32(m, rec + GROUND_Y) - rd32(m, camera::Y));
}

// The registers of a layer-3 request of the record's own sprite: colour,
// the position on the layer and the definition.
inline void load_request(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  c->d[0] = sx16(rd16(m, rec + LAYER_X));
  c->d[1] = sx16(rd16(m, rec + LAYER_Y));
  c->a[0] = rd32(m, rec + GROUND_SPRITE);
}

inline void keep_screen(q7mem_t *m, const tvn_ctx_t *c, uint32_t rec) {
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
}

// The projection onto the layer of pos_x and ground_y, kept in layer_x and
// layer_y.
inline void place_on_layer(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint32_t ret) {
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + GROUND_Y);
  ground_vehicle::project(m, c, ret);
  wr16(m, rec + LAYER_X, uint16_t(c->d[0]));
  wr16(m, rec + LAYER_Y, uint16_t(c->d[1]));
}

// Lock-on of the object at its screen position, size `size`, as the tail of
// the frame.
inline int lock_on(q7mem_t *m, tvn_ctx_t *c, uint16_t size) {
  w(c->d[2]) = size;
  c->d[4] = 0;
  return Kr_03058A(m, c);
}

// The lasers locked on the object let go, and the object freed.
inline int release_and_free(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  c->a[0] = rec + LOCK_MASKS;
  KR_TRY(call(m, c, 0x030884, Kr_030884));
  wr16(m, rec + TYPE, 0);
  return rts(c);
}

// What a frame of a ground object does after its laser damage (none), with
// its request routine and return addresses: the request, then the screen
// position. Returns the screen y.
inline int draw(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, tvn_native_fn request, uint32_t ret) {
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  follow_ground(m, rec);
  c->d[0] = sx16(rd16(m, rec + LAYER_X));
  c->d[1] = sx16(rd16(m, rec + LAYER_Y));
  c->a[0] = rd32(m, rec + GROUND_SPRITE);
  KR_TRY(call(m, c, ret, request));
  keep_screen(m, c, rec);
  return 0;
}

// The plain objects' frame: damage (a hit is the interpreter's), the
// request, then the lock-on while on screen (above the limit the removal is
// the interpreter's).
template <uint32_t DamageRet, uint32_t RequestRet, int16_t Limit, uint16_t Size>
inline int plain_frame(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(call(m, c, DamageRet, Kr_030798));
  if (uint16_t(c->d[1]) != 0) return -1;
  KR_TRY(draw(m, c, rec, Kr_02A454, RequestRet));
  if (int16_t(c->d[1]) < Limit) return -1;
  return lock_on(m, c, Size);
}

}  // namespace kr::zoomed_ground
