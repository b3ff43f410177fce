/* The sound command ring in shared RAM and the request code's work RAM, as
   the twins that play sounds and their case generators see them: plain
   defines for both (the twins take them through sound.inc), then the
   cases' helpers. */
#ifndef TVN_TWIN_SOUND_H
#define TVN_TWIN_SOUND_H

#define SOUND_RING 0x00C00000
#define SOUND_RING_MASK 0x3FF
#define SOUND_INDEX 0x00C00480 /* word: ring offset of the next byte x 2 */
#define SOUND_INDEX_2 0x00C00482
#define SOUND_RESET_BYTE 0x00C00488
#define SOUND_LEVELS 0x00C007FA /* two bytes */
#define SOUND_VOICE_BUSY 0x0040F076 /* byte per voice n of group g at -1 + (g-1) x 8 + n */
#define SOUND_TABLE_PTR 0x0040F09C
#define SOUND_MUTE 0x0040F0A0
#define SOUND_PACKET 0x0040F122
#define SOUND_MAX_CODE 0x000B5EB4 /* ROM: signed word */
#define SOUND_PLAY_HANDLERS 0x000B568E /* ROM: handler distance word per kind */
#define PLAY_VOICE_START 192
#define PLAY_RAW_BYTES 300

#define STARTUP_DONE 0x0040000E
#define SOUND_RESTART 0x004000A4
#define SOUND_RESTART_TIMER 0x004000A6

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

#endif
#endif
