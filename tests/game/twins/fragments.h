/* The effects that carry their own fragments (burst, fountain, spray), the
   child slots and the depth group entry of an object, as their twins and
   case generators see them: plain defines for both. */
#ifndef TVN_TWIN_FRAGMENTS_H
#define TVN_TWIN_FRAGMENTS_H

#include "camera.h"
#include "trig.h"

/* The object record. */
#define OBJECT_TYPE 0
#define OBJECT_STATE 4
#define OBJECT_X 8 /* longs, 24.8; the velocity 16 bytes on */
#define OBJECT_VX 24
#define OBJECT_EMIT 40 /* long: the emit script */
#define SPAWN_64 64
#define SPAWN_65 65
#define SPAWN_66 66
#define SPAWN_67 67

/* A fragment slot: the script or sprite set, then velocity and position
   for x, y and z in turn. */
#define FRAGMENT_BYTES 28
#define FRAGMENT_VX 4
#define FRAGMENT_X 8
#define FRAGMENT_VY 12
#define FRAGMENT_Y 16
#define FRAGMENT_VZ 20
#define FRAGMENT_Z 24

/* The burst. */
#define BURST_COLOUR 36 /* word */
#define BURST_EMITTED 38 /* word: fragments out, then frames of phase 2 */
#define BURST_HEAD_V 40 /* longs x, y, z */
#define BURST_EMIT_V 52
#define BURST_HEAD 72
#define BURST_FRAMES 96 /* word */
#define BURST_PACE 97   /* its low byte: bit 0 set skips the emission */
#define BURST_SCROLLS 98 /* byte: bit 7 set = the head moves with the scroll */
#define BURST_SHRINK 112
#define BURST_SLOTS 160
#define BURST_SLOT_COUNT 8
#define BURST_LAST_EMISSION 7
#define BURST_PHASE_2_FRAMES 10
#define BURST_GRAVITY 64
#define BURST_SCRIPTS 0x0003BE46 /* ROM: a frame script by fragment */
#define BURST_SPRITES 0x000C55F0
#define BURST_FRAME 0x0003BCA2
#define BURST_PHASE_2 0x0003BDE0
#define BURST_EMIT 0x0003BDF8

/* The fountain. */
#define FOUNTAIN_COLOUR 70 /* word */
#define FOUNTAIN_PATHS 96  /* long: the path table chosen */
#define FOUNTAIN_NEXT 100  /* word: the next fragment, negative when done */
#define FOUNTAIN_FRAMES 102 /* word */
#define FOUNTAIN_SLOTS 104
#define FOUNTAIN_SLOT_COUNT 10
#define FOUNTAIN_LAST 9
#define FOUNTAIN_PATHS_1 0x0003BF1A
#define FOUNTAIN_PATHS_2 0x0003BF9A
#define FOUNTAIN_FRAME_TABLE 0x0003BEDA /* ROM: a frame word by life */
#define FOUNTAIN_LIFE_BASE 0x18
#define FOUNTAIN_SETUP 0x0003C02A
#define FOUNTAIN_ON_PLANE 0x0003C082
#define FOUNTAIN_IN_DEPTH 0x0003C200
#define FOUNTAIN_SINK 16

/* The spray. */
#define SPRAY_NEXT 96    /* word */
#define SPRAY_TURN 98    /* byte: random azimuth offset */
#define SPRAY_SCROLL 100 /* long: this frame's y scroll step */
#define SPRAY_SCRIPT 0x0003C56C
#define SPRAY_SPRITES 0x000C004E
#define SPRAY_COLOUR 10
#define SPRAY_LATER 0x0003C3EC
#define SPRAY_SCROLL_MAX 768

#define RNG_STATE 0x004000F6
#define RNG_BYTE_F6 0x004000F6
#define RNG_BYTE_F7 0x004000F7
#define RNG_WORD_F8 0x004000F8

/* The depth emitters the fragments are drawn through. */
#define EMIT_IN_DEPTH 0x00029BD8
#define EMIT_BELOW_PLANE 0x00029D60
#define EMIT_FLAT_IN_DEPTH 0x00029B76
#define EMIT_FLAT_BELOW_PLANE 0x00029CFE

/* Child slots: eight of 32 bytes from +128; a kind's row of two longs. */
#define CHILD_SLOTS 128
#define CHILD_BYTES 32
#define CHILD_COUNT 8
#define CHILD_KINDS 0x0003CE30

#define DEPTH_GROUP_ROUTINES 0x0003D05C /* ROM: four routine longs */
#define DEPTH_GROUP_ENTRY 0x0002941E

#endif
