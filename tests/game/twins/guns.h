/* The boss's two guns as their twins and case generators see them: the gun
   slots' fields, the routines at their game addresses, the flight scripts
   and the figures of the bodies; plain defines for both. */
#ifndef TVN_TWIN_GUNS_H
#define TVN_TWIN_GUNS_H

#include "boss.h"

/* The slots in the boss record. */
#define GN_LEFT 240
#define GN_RIGHT 312

/* Fields, from a slot's base. */
#define GN_STATUS 0 /* word: 0 gone, 1 attached, 2 launched, 3 flight over, 4 returning */
#define GN_HP 2     /* signed word */
#define GN_ROUTINE 4
#define GN_FLASH 8   /* signed word, -1 idle */
#define GN_WRECKED 10 /* byte, 255 once the award is paid */
#define GN_ZOOM 11    /* byte */
#define GN_SCREEN_X 12
#define GN_SCREEN_Y 14
#define GN_X 16 /* longs x, y, z */
#define GN_Y 20
#define GN_Z 24
#define GN_VX 28
#define GN_VY 32
#define GN_VZ 36
#define GN_OFFSET_X 40 /* from the boss's position while attached */
#define GN_OFFSET_Y 44
#define GN_OFFSET_Z 48
#define GN_LOCKS 52 /* lock area */
#define GN_TIMER 56 /* signed word; the fly-off's heading */
#define GN_COUNT 58 /* signed word: bullets left; its low byte picks the muzzle */
#define GN_MUZZLE 59
#define GN_RELEASED 60 /* byte */
#define GN_TURN_TARGET 61 /* byte */
#define GN_HEADING 62     /* word */
#define GN_TURN_STEP 64
#define GN_SPEED 66
#define GN_SCRIPT 68 /* long */
#define GN_SLOT_BYTES 72

/* The boss's fields the guns read besides. */
#define GN_BOSS_POS 8 /* longs x, y, z */
#define GN_BOSS_VEL 24
#define GN_ATTACKS 108 /* byte: bit 0 left burst, bit 1 right burst */
#define GN_SHOULDER_X 400 /* the left shoulder's position */
#define GN_SHOULDER_Y 404

/* The routines, left then right. */
#define GN_LEFT_BODY 0x00045CF8
#define GN_LEFT_FLYING 0x00045D18 /* the body's released branch */
#define GN_LEFT_ARMED 0x00045944
#define GN_LEFT_BURST 0x00045968
#define GN_LEFT_LAUNCH_STEP 0x00045A16
#define GN_LEFT_RETURN_STEP 0x00045B80
#define GN_LEFT_AWARD 0x00045EC2
#define GN_LEFT_KNOCK 0x00045F74
#define GN_LEFT_DRIFT 0x0004601E
#define GN_LEFT_LAST 0x00046048
#define GN_RIGHT_BODY 0x000464F4
#define GN_RIGHT_ARMED 0x00046134
#define GN_RIGHT_BURST 0x00046158
#define GN_RIGHT_LAUNCH_STEP 0x00046206
#define GN_RIGHT_RETURN_STEP 0x00046376
#define GN_RIGHT_AWARD 0x000466BE
#define GN_RIGHT_GLIDE 0x00046876
#define GN_RIGHT_FLY_OFF 0x0004688C

/* The flight scripts in ROM, 10-byte entries of five words, and the room
   each has before the code that follows it. */
#define GN_LEFT_LAUNCH_SCRIPT 0x00045AD8
#define GN_RIGHT_LAUNCH_SCRIPT 0x000462CE
#define GN_LEFT_RETURN_SCRIPT 0x00045C90
#define GN_RIGHT_RETURN_SCRIPT 0x0004648C
#define GN_LAUNCH_ROOM 0x88
#define GN_RETURN_ROOM 0x68
#define GN_ENTRY_BYTES 10

/* Figures. */
#define GN_START_HP 629
#define GN_WRECK_HP 40 /* a shot hit below this wrecks an intact gun */
#define GN_OFFSET_SIDE 0x4C00
#define GN_OFFSET_UP (-20480)
#define GN_OFFSET_DEEP (-8192)
#define GN_LAUNCH_DEEPEST (-5120)
#define GN_START_HEADING 0xC000
#define GN_LAUNCH_VY (-512)
#define GN_LEFT_SPRITE 0x000C143E
#define GN_RIGHT_SPRITE 0x000C144A
#define GN_AWARD_POINTS 0x2000 /* BCD */
#define GN_AWARD_DATA 0x00044BC4 /* the wreck explosion's data */
#define GN_END_DATA 0x00044CEC   /* the left gun's last explosion */
#define GN_KNOCK_FRAMES 12
#define GN_DRIFT_FRAMES 32
#define GN_LAST_FRAMES 15
#define GN_PUSH 0x180
#define GN_KNOCK_EFFECT 3
#define GN_KNOCK_SOUND_1 50
#define GN_KNOCK_SOUND_2 51
#define GN_GLIDE_FRAMES 52
#define GN_FLY_OFF_HEADING 0xF000
#define GN_FLY_OFF_DIRECTION 192
#define GN_FLY_OFF_TURN 1024
#define GN_FLY_OFF_SPEED 384
#define GN_FLY_OFF_PUSH 384
#define GN_FLY_OFF_TOP (-223)

/* Other routines and globals. */
#define GN_SHOT_TEST 0x000256AA
#define GN_CONTACT 0x00025930
#define GN_LASER_DAMAGE 0x000307F8
#define GN_LOCK_FOLLOW 0x000306E6
#define GN_LOCK_TEST 0x00030446
#define GN_LOCK_RELEASE 0x00030884
#define GN_DEPTH_SPRITE 0x00029BD8
#define GN_PLANE_SPRITE 0x0002DB44
#define GN_SCORE 0x00001F24
#define GN_EXPLODE 0x00044BAA
#define GN_TURN 0x0003A982
#define GN_POLAR 0x0004B638
#define GN_DIRECTION 0x0000A6C2
#define GN_CHANNEL_START 0x000B5698
#define GN_DIFFICULTY 0x00402310
#define GN_RANDOM 0x004000F6
#define GN_KILL_TALLY 0x004038CE

#endif
