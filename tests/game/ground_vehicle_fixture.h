// A tracked vehicle on the zoomed ground layer on a quiet board: layer
// scale 0 (positions taken whole), camera y 0x1000, an empty layer list,
// player 1 still at a chosen screen point and a direction table that gives
// one direction and distance.
#pragma once

#include <cstdint>
#include <memory>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace ground_vehicle {

inline constexpr uint32_t REC = 0x414208;
inline constexpr uint32_t TYPE = 0, STATE = 4, POS_X = 8, POS_Y = 12, POS_Z = 16, GROUND_Y = 20;
inline constexpr uint32_t VEL_X = 24, VEL_Y = 28, SCREEN_X = 36, SCREEN_Y = 38, SPAWN_WORD = 52;
inline constexpr uint32_t HIT_POINTS = 54, HEADING = 56, HIT_FLASH = 58, LOCKS = 60, SPAWN = 64;
inline constexpr uint32_t ATTR = 70, LAYER_X = 72, LAYER_Y = 74;
inline constexpr uint32_t MOVE_ACTIVE = 320, SCRIPT_OP = 322, MOVE_COMMAND = 324, MOVE_SPEED = 326;
inline constexpr uint32_t SPEED_BASE = 328, SCRIPT_POINTER = 332, TURN_TARGET = 338, TURN_STEP = 340;

inline constexpr uint32_t DIRECTION_TABLE = 0xB9E0;  // 64 x 64 {direction, distance} bytes
inline constexpr uint32_t LAYER_LIST = 0x40B6B8, FIRST_REQUEST = LAYER_LIST + 6, REQUEST = 20;
inline constexpr uint32_t CAMERA_Y = 0x40569C, DIFFICULTY = 0x402310, RNG = 0x4000F6;
inline constexpr uint32_t PLAYER_1 = 0x404B14;
inline constexpr uint32_t LASER_1_STRIKE = 0x40C600 + 72, LASER_1_RELEASE = 0x40C600 + 74;
inline constexpr uint32_t SCRIPT = 0x060000;

struct Vehicle {
  std::unique_ptr<RoutineBoard> b = std::make_unique<RoutineBoard>();
  explicit Vehicle(int16_t x = 40, int16_t y = 60, uint8_t direction = 0x10, uint8_t distance = 100) {
    RoutineBoard &r = *b;
    gun_flyer::quiet_world(r);
    for (uint32_t i = 0; i < 64 * 64; i++) {
      r.rom8(DIRECTION_TABLE + 2 * i, direction);
      r.rom8(DIRECTION_TABLE + 2 * i + 1, distance);
    }
    // Every first-octant angle 0, whose cosine is 1.0.
    for (uint32_t q = 0; q <= 1024; q++) r.rom16(0x4BEBC + 2 * q, 0);
    r.rom16(0xA46C + 2 * 256, 0x4000);
    r.poke16(0x403F04, 0);
    r.poke32(0x403F00, 0);
    r.poke16(0x403EFC, 0), r.poke16(0x403EFE, 0);
    r.poke32(LAYER_LIST, FIRST_REQUEST);
    r.poke16(LAYER_LIST + 4, 0);
    r.poke32(CAMERA_Y, 0x1000);
    r.poke16(DIFFICULTY, 4);
    r.fill(REC, 384, 0);
    r.poke16(REC + TYPE, 5);
    r.poke32(REC + POS_X, uint32_t(x));
    r.poke32(REC + GROUND_Y, uint32_t(y));
    r.poke16(REC + SCREEN_X, uint16_t(x));
    r.poke16(REC + SCREEN_Y, uint16_t(y));
    r.poke16(REC + HIT_POINTS, 223);
    r.poke16(REC + HIT_FLASH, 0xFFFF);
    r.poke16(REC + ATTR, 32);
    // Player 1 still, to the right: the table's direction as it is.
    r.poke32(PLAYER_1 + 24, 0), r.poke32(PLAYER_1 + 28, 0);
    r.poke16(PLAYER_1 + 36, 1000), r.poke16(PLAYER_1 + 38, uint16_t(y));
  }
  RoutineBoard &board() { return *b; }
  int run(tvn_native_fn fn, uint32_t entry) {
    tvn_ctx_t c = b->context(entry);
    c.a[4] = REC;
    sp = c.a[7];
    const int rc = b->call(fn, c).rc;
    out = c;
    return rc;
  }
  struct Request {
    uint16_t colour, x, y, frame;
    uint32_t sprite, draw;
    bool operator==(const Request &) const = default;
  };
  Request request(unsigned n) {
    const uint32_t p = FIRST_REQUEST + REQUEST * n;
    return {b->peek16(p + 4), b->peek16(p + 6), b->peek16(p + 8), b->peek16(p + 10), b->peek32(p + 12),
            b->peek32(p + 16)};
  }
  unsigned requests() { return (b->peek32(LAYER_LIST) - FIRST_REQUEST) / REQUEST; }
  // Player 1's laser 0 locked on and striking: 16 damage a frame.
  void laser_strike() {
    b->poke8(REC + LOCKS, 1);
    b->poke16(LASER_1_STRIKE, 0x4000);
    b->poke8(gun_flyer::TARGETABLE, 1);
  }
  uint32_t sp = 0;
  tvn_ctx_t out{};
};

}  // namespace ground_vehicle
