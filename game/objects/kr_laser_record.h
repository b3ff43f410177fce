// The lock-on lasers' records: eight per player, 448 bytes apart, field
// offsets from a record's first byte. A record's player is told by its
// address.
#pragma once

#include <cstdint>

namespace kr::laser {

inline constexpr uint32_t SET[2] = {0x40C600, 0x40D400};
inline constexpr uint32_t SIZE = 448;
inline constexpr unsigned COUNT = 8;

// The routines run from +0.
inline constexpr uint32_t IDLE = 0x309C6, ARMED = 0x309DC, LAUNCH_DELAY = 0x30A66, FLIGHT = 0x30C9E;

// Fields.
inline constexpr uint32_t ROUTINE = 0;
inline constexpr uint32_t CLEARED_AT_LAUNCH = 4;  // word
inline constexpr uint32_t POS_X = 8, POS_Y = 12, POS_Z = 16;
inline constexpr uint32_t POS_Z_WHOLE = 17;  // word: z >> 8
inline constexpr uint32_t POINT_PTR = 20, POINT_COUNT = 24, HIT_TIMER = 26, TRAIL_COLOUR = 28;
inline constexpr uint32_t HEADING = 30, PITCH = 31;  // bytes, 256 per turn
inline constexpr uint32_t TRAIL_GONE = 32, FIRED = 34;
inline constexpr uint32_t VEL_X = 36, VEL_Y = 40, VEL_Z = 44;
inline constexpr uint32_t STATE = 48, LOCK_NUMBER = 50, TARGET = 52;
inline constexpr uint32_t TARGET_SCREEN = 56;  // x word, y word
inline constexpr uint32_t TARGET_X = 60, TARGET_Y = 64, TARGET_Z = 68;
inline constexpr uint32_t TARGET_Z_WHOLE = 69;  // word: target z >> 8
inline constexpr uint32_t STRIKE = 72, RELEASE = 74, VOLLEY = 76, PATTERN = 78;
inline constexpr uint32_t BAND = 80, FROZEN_BAND = 81, INDEX = 82, OWNER = 84;
inline constexpr uint32_t HOLD = 88, DISTANCE = 90, HOMING_OFF = 92, HEAD_ANIM = 94;
inline constexpr uint32_t FLASH_SCRIPT = 96, FLASH_INDEX = 98, FLASH_X = 100, FLASH_Y = 104;
inline constexpr uint32_t SPARKS = 128, SPARK_DIR = 224, SPARK_TURN = 225, SPARK_SPEED = 226;
inline constexpr uint32_t POINTS = 280;

// The state word's values.
inline constexpr uint16_t LOCKED = 240, FLYING = 1;
// The strike word: the striking laser's player.
inline constexpr uint16_t STRIKE_P1 = 0x4000, STRIKE_P2 = 0x8000, STRIKE_PLAYERS = 0xC000;

// Hit sparks: four of 24 bytes from +128.
inline constexpr unsigned SPARK_COUNT = 4;
inline constexpr uint32_t SPARK_SIZE = 24;
inline constexpr uint32_t SPARK_SCRIPT = 0, SPARK_X = 4, SPARK_Y = 8, SPARK_DIVISOR = 12;
inline constexpr uint32_t SPARK_MIRROR = 14, SPARK_ZOOM = 15, SPARK_VX = 16, SPARK_VY = 20;

// Trail points: a ring of twelve of 12 bytes from +280.
inline constexpr unsigned POINT_SLOTS = 12;
inline constexpr uint32_t POINT_SIZE = 12, LAST_POINT = POINTS + (POINT_SLOTS - 1) * POINT_SIZE;
inline constexpr uint32_t POINT_X = 0, POINT_DIVISOR = 4, POINT_Y = 6, POINT_STEP = 8, POINT_ZOOM = 10;

// Targets that are not objects: a mask byte that stays 0 for free shots,
// and the fixed target point with the mask byte of the lasers aimed at it.
inline constexpr uint32_t DUMMY_TARGET = 0x40E200;
inline constexpr uint32_t FIXED_TARGET = 0x40C5EC;  // bit 7: the point is set
inline constexpr uint32_t FIXED_POINT = 0x40C5F0;   // x, y, z longs
inline constexpr uint32_t FIXED_MASK = 0x40C5FC;
// A free shot's aim without the fixed point: straight up the screen.
inline constexpr uint32_t FREE_SHOT_SCREEN = 0x01000100;
inline constexpr uint32_t FREE_SHOT_Y = 0xA0000, FREE_SHOT_Z = 0x4000;

inline uint32_t record(unsigned player, unsigned k) { return SET[player] + SIZE * k; }
inline unsigned player_of(uint32_t rec) { return rec < SET[1] ? 0 : 1; }

}  // namespace kr::laser
