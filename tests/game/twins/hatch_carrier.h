/* The hatch carrier's record, its hatches and the ROM tables its service
   routines read, as their twins and case generators see them: plain
   defines for both. The carrier is a huge pool record (768 bytes). */
#ifndef TVN_TWIN_HATCH_CARRIER_H
#define TVN_TWIN_HATCH_CARRIER_H

/* Globals read. */
#define HC_DIFFICULTY 0x00402310   /* word, unsigned */
#define HC_IN_PLAY 0x00404B11      /* byte: players in play */
#define HC_SHOT_CANCEL 0x0040231C  /* word */
#define HC_KILL_TALLY 0x004038CE   /* word */
#define HC_CAMERA_X 0x00405698     /* long */
#define HC_RNG 0x004000F6          /* long; its low word at +2 */
#define HC_JITTER 0x0040E8E2       /* byte 0..15, byte -1 / 1, word -15..16 */

/* Carrier fields. */
#define HC_POS_X 8
#define HC_POS_Y 12
#define HC_POS_Z 16
#define HC_HIT_POINTS 54
#define HC_LOCKS 60
#define HC_ATTR 70
#define HC_FRAMES 96         /* word: frame counter of the wing roots */
#define HC_ENGINE2_COUNT 102 /* word */
#define HC_ENGINE_COUNT 130  /* word */
#define HC_BEAM_REQUEST 132  /* byte */
#define HC_BEAM_ON 133       /* byte */
#define HC_ARMED 134         /* byte: hatches hit and fire */
#define HC_LOCKABLE 135      /* byte */
#define HC_RAPID 138         /* byte */
#define HC_SCRATCH_X 160     /* long; engine y, beam x */
#define HC_SCRATCH_Y 164     /* long; engine depth, beam y */
#define HC_SCRATCH_ATTR 168  /* long; the beam's frame bit in its low word */
#define HC_SCRATCH_FRAME 172 /* word */
#define HC_SCRATCH_ZOOM 174  /* word */
#define HC_DELAY 184         /* word: hatch cycle; long: cover / engine 2 y */
#define HC_ENGINE2_Z 188     /* long */
#define HC_ENGINE2_ATTR 192  /* long */
#define HC_ENGINE2_FRAME 196 /* word */
#define HC_Y_OFFSET 204      /* long: added to every hatch's y */
#define HC_RIGHT_OPEN 208    /* word */
#define HC_LEFT_OPEN 210     /* word */
#define HC_RIGHT_FRAMES 212  /* word */
#define HC_LEFT_FRAMES 214   /* word */
#define HC_GUN_PACE 224      /* word */
#define HC_BEAM_ZOOM 234     /* word: x zoom low byte, y zoom high byte */
#define HC_CLEARED_BYTE 248
#define HC_CLEARED_LONGS 256 /* 8 longs */
#define HC_COLOUR_ROW 252    /* long */
#define HC_SWAY 292          /* word */
#define HC_ENGINE_GATE 308   /* word */
#define HC_WING_GUNS 310     /* byte */
#define HC_GLOW_COUNT 312    /* byte */
#define HC_GATED 342         /* byte */
#define HC_CORE_FRAME 344    /* word */
#define HC_ATTACK_COUNT 348  /* word */
#define HC_ATTACK_SHOTS 350  /* word */
#define HC_HATCHES 352       /* 8 hatch records of 32 bytes */
#define HC_HATCH_BYTES 32
#define HC_ATTACK_COPY 610   /* word */
#define HC_FOLDED 620        /* byte */
#define HC_IDLE 626          /* byte; the word with the next clears both */
#define HC_ATTACK_FRAME 627  /* byte */

/* A hatch record. */
#define HH_NUMBER 0
#define HH_WORD_2 2
#define HH_FRAME_LIST 4  /* long */
#define HH_SIDE 8
#define HH_GONE 10       /* byte */
#define HH_STEP 12
#define HH_SHOT 14       /* word; its low byte 15 the request */
#define HH_BYTE_16 16
#define HH_BYTE_17 17
#define HH_SIDE_HP 20    /* 4 signed words */
#define HH_TIMER 28
#define HH_FLASH 30

/* ROM tables. */
#define HC_HATCH_DX 0x00061376   /* 8 signed words, screen units */
#define HC_HATCH_DY 0x00061386
#define HC_SHOT_KINDS 0x00061418 /* 4 words: jump offsets of the shot step */
#define HC_WRECKS 0x000619E2     /* 8 rows: sprite long, offset long */
#define HC_FRAME_LISTS 0x00061630 /* 8 tables of 56 words, 0x70 apart */
#define HC_FRAME_LIST_BYTES 0x70
#define HC_COVER_DX 0x00064272
#define HC_COVER_DY 0x00064282
#define HC_SWAY_TABLE 0x0005E45A
#define HC_LEFT_FRAMES_TABLE 0x0005F774
#define HC_LEFT_FOLDED 0x0005F814
#define HC_LEFT_OPENING 0x0005F794
#define HC_LEFT_LOOP 0x0005F7F4
#define HC_RIGHT_FRAMES_TABLE 0x0005F9AC
#define HC_RIGHT_FOLDED 0x0005FA4C
#define HC_RIGHT_OPENING 0x0005F9CC
#define HC_RIGHT_LOOP 0x0005FA2C
#define HC_ROOT_FRAMES 0x00064174
#define HC_COLOUR_ROWS 0x00062198 /* 20 rows of 15 words */
#define HC_LAST_ROW 0x000623D2
#define HC_PATTERN 0x0006272E     /* bytes by frame - 20 */

/* Shot kinds the native step knows. */
#define HC_KIND_NONE 204
#define HC_KIND_NEAR 70
#define HC_KIND_150 150
#define HC_KIND_8 8

/* Sprite sets. */
#define HC_HATCH_SPRITES 0x000C2C6E
#define HC_ENGINE_SPRITES 0x000C3070
#define HC_GLOW_SPRITES 0x000C4CCC
#define HC_LEFT_WING 0x000C2DF4
#define HC_LEFT_HIDDEN 0x000C2F24
#define HC_RIGHT_WING 0x000C2F32
#define HC_RIGHT_HIDDEN 0x000C2F6E
#define HC_BEAM_NARROW 0x000C2F7C
#define HC_BEAM_WIDE 0x000C2FF6
#define HC_CORE_SPRITES 0x000C30A6

#define HC_WRECK_TYPE 11

/* Services. */
#define HC_SHOT_TEST 0x0256AA
#define HC_CONTACT 0x025930
#define HC_SCORE 0x001F24
#define HC_PALETTE_COPY 0x002C50
#define HC_LOCK_TEST 0x030446
#define EMIT_DEPTH 0x029BD8
#define EMIT_DEPTH_B 0x029B76
#define EMIT_LAYER2 0x02BC2C
#define EMIT_LAYER2_B 0x02BC88
#define EMIT_FLAT_H 0x02DD84
#define EMIT_FLAT_G 0x02DB44
#define EMIT_FLAT_G_DEF 0x02D9C4
#define EMIT_FLAT_G_CORE 0x02DA84
#define EMIT_FLAT_G_ZOOM 0x02DA44
#define EMIT_FLAT_G_AXIS 0x02DBC4

#endif
