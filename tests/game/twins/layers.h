/* The background layer records, their video shadows and the ROM tables the
   layer routines read, as the layer twins and their case generators see
   them: plain defines for both (the twins take them through layers.inc). */
#ifndef TVN_TWIN_LAYERS_H
#define TVN_TWIN_LAYERS_H

/* Five records of 512 bytes; record n drives playfield n (n = 0..3). */
#define LAYERS 0x004038DC
#define LAYER_SIZE 0x200
#define LAYER_COUNT 5

#define LAYER_ROUTINE 0     /* long: the per-frame routine, 0 = idle */
#define LAYER_PLAYFIELD 4   /* word */
#define LAYER_ORIGIN_X 8    /* long, 24.8 */
#define LAYER_TRAVEL 12     /* long, 24.8 */
#define LAYER_DEPTH 16      /* long, 24.8 */
#define LAYER_ZOOM 20       /* word */
#define LAYER_PARALLAX 22   /* word: multiplier byte, divisor byte */
#define LAYER_MULTIPLIER 22 /* byte */
#define LAYER_DIVISOR 23    /* byte */
#define LAYER_SCROLL_POS 24 /* word */
#define LAYER_STREAMED 26   /* word */
#define LAYER_LAYOUT 28     /* long: the next band command */
#define LAYER_SPRITE_X 32   /* word */
#define LAYER_SPRITE_Y 34   /* word */
#define LAYER_ORIGIN_Y 36   /* long, 24.8 */
#define LAYER_SCALE 40      /* word */
#define LAYER_ACTIVE 48     /* byte */
#define LAYER_TILE_X 50     /* word */
#define LAYER_TILE_Y 52     /* word */
#define LAYER_ZOOM_BYTE 54  /* byte */
#define LAYER_COMPANION 55  /* byte */
#define LAYER_SCROLL_Y 56   /* long, 16.16 */
#define LAYER_SCROLL_X 60   /* long, 16.16 */
#define LAYER_WORK 64
#define LAYER_WORK_2 68

#define STREAM_START 0xFFC0 /* the streamed position a set-up leaves */

/* Playfield n's shadows: the Y-scroll long at SHADOW_Y + 8n, the X-scroll
   long at SHADOW_X + 8n; its zoom byte and companion are paired apart. */
#define SHADOW_Y 0x004000A8
#define SHADOW_X 0x004000AC
#define SHADOW_STEP 8
#define ZOOM_BYTES 0x004000CC /* 0x4000CC-0x4000D3 */
#define SCREEN_FLIP 0x004022AF

#define CAMERA_X 0x00405698
#define CAMERA_Y_LONG 0x0040569C
#define CAMERA_Z_LONG 0x004056A0
#define CAMERA_DY_LONG 0x004056AC

/* ROM tables: four rows of four destination longs, a signed word and a
   tile map base long per playfield, the eight block writers. */
#define DESCRIPTORS 0x00012F78
#define DESCRIPTOR_SIZE 16
#define ZOOM_OFFSETS 0x00012FF6
#define PLAYFIELD_BASES 0x000131D8
#define BLOCK_WRITERS 0x000130D4

/* The routines, at their game addresses. */
#define SCROLL_BOTH 0x00012B24
#define SCROLL_ACROSS 0x00012C04
#define SCROLL_ZOOMED 0x00012D4C
#define ZOOM_OFFSET 0x00012FCC
#define RESET_0 0x00013000
#define RESET_1 0x00013024
#define RESET_2 0x00013048
#define RESET_3 0x0001306C
#define TILE_LAYOUT 0x00013090
#define BAND_DUE 0x0001310A
#define BAND 0x0001311A
#define LAYER_SET_UP 0x00013250
#define WRITER_0 0x00001F7C
#define WRITER_2 0x0000208C
#define WRITER_4 0x00002000
#define WRITER_6 0x00002116

/* The per-line programs: camera_dy's low word, the line tables' inputs
   and buffers. */
#define CAMERA_DY_WORD 0x004056AE /* s: camera_dy's low word */
#define LINE_PHASE 0x004000B0 /* playfield 1's Y-scroll pixels */
#define LINE_BYTE 0x004000CF
#define LINE_BUFFER_A 0x00402358
#define LINE_BUFFER_B 0x00402348
#define LINE_WAVE 0x00014916 /* 64 bytes */
#define LINE_WAVE_END 0x00014956
#define LINE_WORDS 0x0001016C /* a word per wave byte */
#define LINES 224

/* A map row is 256 bytes of 64 cells; bands start at row 16. */
#define MAP_ROW 256
#define BAND_ROW_OFFSET 4096

#endif
