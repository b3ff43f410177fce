/* The ground carrier that releases a column of enemies, as its twins and
   case generators see them: plain defines for both. */
#ifndef TVN_TWIN_GROUND_CARRIER_H
#define TVN_TWIN_GROUND_CARRIER_H

#include "bullets.h"
#include "hitbox.h"
#include "pools.h"

#define GC_HIT_POINTS 54
#define GC_LOCK_AREA 60   /* the lock masks and delays */
#define GC_ITEM 64        /* byte: the pickup item carried */
#define GC_ZOOM 68        /* byte */
#define GC_TIMER 96       /* word: frames to the next release */
#define GC_RELEASES 98    /* word: releases left */
#define GC_HATCH 100      /* byte: 255 open */
#define GC_SEEN 102       /* byte: 255 once on screen */
#define GC_WORD_104 104
#define GC_RELEASED 114   /* word: enemies released */
#define GC_WRECK_SIDE 114 /* byte: the wreck piece's drift to -x */
#define GC_WRECK_LIFE 128 /* word */
#define GC_OTHER_SETS 126 /* byte */
#define GC_RANDOM 214     /* word 0..7, handed on */

#define GC_START_Y (-0x38000)
#define GC_DEPTH 0x2FF00
#define GC_START_VY 352
#define GC_START_HIT_POINTS 223
#define GC_COLOUR 25
#define GC_HALF_W 0x2000
#define GC_HALF_H 0x6000
#define GC_FIRST_TIMER 18
#define GC_NEXT_TIMER 24
#define GC_LAST_TIMER 48
#define GC_OPEN_Y (-0x20000)

#define GC_CLOSED_SET 0x000C0DCC
#define GC_CLOSED_OTHER 0x000C0DD2
#define GC_OPEN_SET 0x000C0DE0
#define GC_OPEN_OTHER 0x000C0DEE
#define GC_RELEASE_VX 0x00040FB0 /* signed words by release & 7 */
#define GC_RELEASE_VY 0x00040FC0

/* What a released enemy gets. */
#define GC_ENEMY_TYPE 4
#define GC_ENEMY_ROW 138 /* word */
#define GC_ENEMY_VX 160  /* longs */
#define GC_ENEMY_VY 164

/* States and routines. */
#define GC_APPROACH 0x00040EA2
#define GC_DESCENT 0x00040EBC
#define GC_RELEASE 0x00040ED2
#define GC_LEAVE 0x00040FD0
#define GC_BODY 0x00040FE6

#define RNG_WORD_F8 0x004000F8
#define LASER_DAMAGE 0x0003079C
#define LOCK_TEST 0x00030446
#define LOCK_RELEASE 0x00030884
#define DEPTH_DEFINITION 0x00029DC2
#define DEPTH_GROUP 0x00029E20

#endif
