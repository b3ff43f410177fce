/* The path flyer and the homing flyer, which share one record layout and
   the plane tail, as their twins and case generators see them: plain
   defines for both. */
#ifndef TVN_TWIN_FLYER_H
#define TVN_TWIN_FLYER_H

/* The object record's fields. */
#define FL_TYPE_WORD 2 /* low four bits: the homing flyer's run row */
#define FL_STATE 4
#define FL_POS_X 8 /* longs, 24.8 */
#define FL_POS_Y 12
#define FL_POS_Z 16 /* 0x8000 on the ground layer, 0 on the players' plane */
#define FL_GROUND_Y 20
#define FL_VEL_X 24
#define FL_VEL_Y 28
#define FL_VEL_Z 32
#define FL_SCREEN_X 36 /* words */
#define FL_SCREEN_Y 38
#define FL_HIT_POINTS 54
#define FL_HEADING 56 /* word; its high byte the heading */
#define FL_HIT_FLASH 58
#define FL_LOCKS 60 /* long: lock masks and delays of both players */
#define FL_PATH_FLAGS 65 /* byte: low nibble 0 lets the second mark stop */
#define FL_TURN_TO 66    /* byte: heading before the lift-off */
#define FL_LIFT_LINE 67  /* byte: screen line of the lift-off */
#define FL_ZOOM 68       /* byte */
#define FL_ATTR 70       /* word: the homing flyer's colour */
#define FL_LAYER_X 72    /* words: the position on the ground layer */
#define FL_LAYER_Y 74
#define FL_OVERLAY_D2 76 /* word */

/* The class fields. */
#define FL_TIMER 96      /* word */
#define FL_PATH_TABLE 100 /* long: two marks */
#define FL_RUN_COUNT 112 /* word */
#define FL_COURSE 114    /* word; its high byte the course */
#define FL_COURSE_TARGET 116 /* byte */
#define FL_LOCK_SEEN 118 /* byte */
#define FL_TRAIL_LONG 119 /* byte */
#define FL_GOAL_X 120    /* long, from camera_x */
#define FL_GOAL_Y 124    /* long */
#define FL_TRAIL_X 128   /* longs: the trailing point */
#define FL_TRAIL_Y 132
#define FL_TRAIL_Z 136
#define FL_ANIM 160      /* the path flyer's animation record */
#define FL_FLASH 176     /* the homing flyer's muzzle flash record */

/* Sprites. */
#define FL_BODY 0x000C1078    /* 16 headings */
#define FL_OVERLAY 0x000C10D8 /* the second sprite, same frames */
#define FL_GROUND_ATTR 44     /* the path flyer's colour */
#define FL_FLASH_ATTR 2

/* The path flyer's states and steps. */
#define PF_APPROACH 0x0004A038
#define PF_CHECK_0 0x0004A0DE
#define PF_CHECK_1 0x0004A102
#define PF_TAXI 0x0004A126
#define PF_MOVE 0x0004A166
#define PF_STOP 0x0004A178
#define PF_STOPPED 0x0004A180
#define PF_WAIT 0x0004A1BE
#define PF_LIFT_OFF 0x0004A1F4
#define PF_STEEP 0x0004A224
#define PF_CLIMB 0x0004A23E
#define PF_PLANE 0x0004A27E
#define PF_STRAIGHT 0x0004A2B8
#define PF_CLIMB_STEP 0x0004A2CE
#define PF_TAIL 0x0004A33A
#define PF_MARK_NEAR 5120 /* how close a mark stops or turns the flyer */
#define PF_MARK_PAST 2047
#define PF_LIFT_DEPTH 0x7E00
#define PF_CLIMB_DROP 704 /* depth per frame of the climb */

/* The homing flyer's states, steps and ROM tables. */
#define HF_RUN_NEARER 0x0004A5B8
#define HF_RUN_GOAL 0x0004A5D4
#define HF_CHASE 0x0004A5E0
#define HF_BRAKE 0x0004A66C
#define HF_LEAVE 0x0004A6C6
#define HF_MOVE 0x0004A714
#define HF_RUN_TABLE 0x0004A726  /* words, four per row */
#define HF_GOAL_TABLE 0x0004A7A6 /* longs */
#define HF_GOALS 15              /* the longs before the charge state */
#define HF_CHARGE 0x0004A7E4
#define HF_RECOIL_START 0x0004A85A
#define HF_RECOIL 0x0004A870
#define HF_DRIFT 0x0004A8AE
#define HF_TRAIL 0x0004A8D4
#define HF_TAIL 0x0004A950
#define HF_GOAL_NEAR 5120
#define HF_MUZZLE_X 2048 /* the muzzle: this far left and up of the flyer */
#define HF_MUZZLE_Y 9216

/* Game globals. */
#define FL_RNG 0x004000F6 /* its first word and byte as random bits */
#define FL_DIFFICULTY 0x00402310
#define FL_CAMERA_X 0x00405698
#define FL_CAMERA_Y 0x0040569C
#define FL_SCROLL_DY 0x004056B4
#define FL_GROUND_ORIGIN_Y 0x00403F00
#define FL_GROUND_SCALE 0x00403F04 /* word */

/* Other routines. */
#define FL_TURN 0x0003A982
#define FL_POLAR 0x0004B638
#define FL_ANIMATE 0x0004AC48
#define FL_STRIKES 0x00030798
#define FL_LOCK_TEST 0x0003058A
#define FL_LASERS_FOLLOW 0x00030738
#define FL_SHADOW 0x0002B310
#define FL_DEPTH_SPRITE 0x00029BD8
#define FL_GROUND_SPRITE 0x0002AA14
#define FL_FLAT_SPRITE 0x0002DB44
#define FL_SHOT_DAMAGE 0x00025632
#define FL_SCORE 0x00001F24
#define FL_DIRECTION 0x0000AFA4
#define FL_WORD_DIRECTION 0x0000A6EA
#define FL_NEARER_PLAYER 0x0003A8EA
#define FL_SHOT 0x00049AC0
#define FL_MUZZLE_FLASH 0x00049E88
#define FL_ZOOM_TABLE 0x0002EE74

#endif
