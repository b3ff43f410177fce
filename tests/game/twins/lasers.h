/* The lock-on lasers' records and the lock areas, as their twins and case
   generators see them: plain defines for both. */
#ifndef TVN_TWIN_LASERS_H
#define TVN_TWIN_LASERS_H

#define LASERS_1 0x0040C600 /* player 1's eight records */
#define LASERS_2 0x0040D400
#define LASER_BYTES 448
#define LASER_COUNT 8

/* Record fields. */
#define LASER_HIT_TIMER 26 /* word, negative until the laser reaches its target */
#define LASER_STATE 48
#define LASER_LOCK_NUMBER 50
#define LASER_TARGET 52 /* long: the lock mask's address */
#define LASER_TARGET_POS 60
#define LASER_STRIKE 72  /* word: 0, or the player's credit bit */
#define LASER_RELEASE 74 /* byte */
#define LASER_VOLLEY 76

#define FIXED_TARGET 0x0040C5EC /* byte, bit 7 = active; then x, y, z longs */
#define FIXED_POINT 0x0040C5F0
#define FIXED_TARGET_MASK 0x0040C5FC

#define LOCK_BONUS_TALLY 0x004038C4
#define KILL_POINTS_MOST 0x00099900 /* BCD */
#define LOCK_NUMBER_MOST 7

#define LOCK_AREA 60 /* in an object record: masks and delays of both players */
#define PLAYERS_TARGETABLE 0x00404B12
#define DAMAGE_STEP 16
#define DAMAGE_MOST 0x3FFF
#define CREDIT_BITS 0xC000

#endif
