/* The gun flyer's states as their twins and case generators see them: the
   fields only the states use and the states' addresses, on top of the
   record of gunflyer.h. Plain defines for both. */
#ifndef TVN_TWIN_GUNFLYER_STATES_H
#define TVN_TWIN_GUNFLYER_STATES_H

#include "gunflyer.h"

#define GF_FIRE_RUN 107   /* byte: the fire clock's low byte */
#define GF_DRIFT_X 112    /* long: the swoop's x velocity */
#define GF_SWOOP_DX 160   /* long: its second term, set by no flyer state */
#define GF_VARIANT 214    /* word: the ground variant, set by no flyer state */

/* The tails that end several states over the player plane. */
#define GF_CHASE_TAIL 0x0003ED1C
#define GF_TURN_TAIL 0x0003ED90

/* The rising attack. */
#define GF_SWOOP 0x0003EB7E
#define GF_CHASE 0x0003ECC2
#define GF_CHASE_NEAR 0x0003ECDE
#define GF_REVERSE 0x0003ED48
#define GF_CLIMB 0x0003ED6A
#define GF_WAIT_AIM 0x0003EDB8
#define GF_FIRING_RUN 0x0003EDFC
#define GF_TURN_AWAY 0x0003EE50
#define GF_FLY_OFF 0x0003EE8E
#define GF_DIVE 0x0003F13A

/* The ground variants. */
#define GF_DRIFT 0x0003EFB0
#define GF_STAND_UP 0x0003F19A
#define GF_TAKE_OFF 0x0003F056
#define GF_TURN_TO_COURSE 0x0003F074
#define GF_DEPTH_BAND 0x0003F0C8

/* ROM: a word per ground variant, its low byte a direction. */
#define GF_DRIFT_DIRECTIONS 0x0003EF52
#define GF_TAKE_OFF_COURSES 0x0003F10E

#endif
