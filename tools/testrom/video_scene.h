/* The main program's video test scene: drawn over the boot's video content
   when a test asks for it, so a test can render it through the board and
   check chosen pixels, and once by itself after VS_AUTO_FRAME main-loop
   passes, so any run of a second or more shows a picture. Plain defines
   only: the assembler includes this file too.

   Every playfield sits at x = y = 0 with 1:1 zoom, so output pixel (c, r)
   shows playfield position (c + 46, r + 31) unless a band changes that. Each
   band of source lines shows another layer kind:
     A  playfield 0, with sprite group 0 over it
     B  playfield 1 scrolled by one more position per line (line scroll)
     C  playfield 2 at half zoom, cut by clip window 0 over [100, 200)
     D  playfield 3 with mosaic cells of 8
     E  text over playfield 0, the printed inputs in it
     F  playfield 1 in blend mode 1 over the pivot layer
     G  sprites only: zoomed, mirrored and a 2 x 2 block */
#ifndef TVN_VIDEO_SCENE_H
#define TVN_VIDEO_SCENE_H

/* Work RAM, poked and read by tests. */
#define VS_REQUEST 0x00400110 /* byte: non-zero asks for the scene; cleared once drawn */
#define VS_DRAWN 0x00400114   /* long: times the scene has been drawn */

/* The pass (TR_FRAMES) on which the program draws the scene unasked: early
   enough that the whole scene shows by the 60th frame from power-on. The
   drawing spans a frame or two, passes the main loop misses. */
#define VS_AUTO_FRAME 55

/* First source line of each band; the last band ends at line 255. */
#define VS_BAND_A 31
#define VS_BAND_B 63
#define VS_BAND_C 95
#define VS_BAND_D 127
#define VS_BAND_E 159
#define VS_BAND_F 191
#define VS_BAND_G 223

#define VS_BG 0x0ABC /* background palette index */

/* Playfield p: entry (col, row) holds VS_PF_ATTRp and tile 1 + 2048 p + 64 row + col. */
#define VS_PF_ATTR0 0x0010 /* colour bank 16, four pixel bits */
#define VS_PF_ATTR1 0x0C20 /* bank 32, six pixel bits */
#define VS_PF_ATTR2 0x4030 /* bank 48, mirrored horizontally */
#define VS_PF_ATTR3 0x8040 /* bank 64, mirrored vertically */

/* Band B: playfield 1's row scroll word grows by this much a line (one position). */
#define VS_SCROLL_STEP 0x0040
/* Band C: clip window 0, edges a = 101, b = 202. */
#define VS_CLIP0 0xCA65
/* Band D: mosaic on playfield 3, cells of 16 - 8. */
#define VS_MOSAIC 0x0088
/* Band F: blend levels 4, 0, 4, 8. */
#define VS_LEVELS_F 0x0BFB

/* Text rows 16-31: even columns character 1 in colour 1, odd columns
   character 2 in colour 2 mirrored both ways. Character 1 has pixel 7 - px
   on every row (so column 7 is transparent), character 2 pixel py + 1. */
#define VS_TEXT_EVEN 0x0201
#define VS_TEXT_ODD 0x8502

/* The printed inputs (testrom.h) sit in text row 21, framed by a row of blank
   cells above and below and one cell either side. Glyphs for the blank and
   the hex digits: a 5 x 7 figure from pixel (1, 1) in VS_INPUT_INK on
   VS_INPUT_PAPER, all opaque. */
#define VS_INPUT_INK 13   /* near white in colour bank 15 */
#define VS_INPUT_PAPER 14 /* blue */

/* Pivot tile t: pixel (t & 3) + 1 on even rows, (t & 3) + 5 on odd rows. */

/* Sprites (tile at x, y): 5 at (100, 40) over band A; in band G, 6 at half
   zoom at (60, 230), 7 mirrored horizontally at (120, 230), 8 mirrored
   vertically at (160, 230) and a 2 x 2 block of 9 to 12 from (200, 228).
   Colours 5 to 9 (priority group 0, opaque at priority 8, over every
   playfield); a control entry turns on all six pixel bits. */

#endif
