/* The display lists, the plane table and the sprite composer's ROM tables,
   as their twins and case generators see them: plain defines for both. */
#ifndef TVN_TWIN_DISPLAY_LISTS_H
#define TVN_TWIN_DISPLAY_LISTS_H

#define PRIORITY_BANDS 0x0040C5CA /* word count less one, then 8-byte planes */
#define PLANE_MAX 3

#define DEPTH_COUNT 0x004056E6 /* word: entries less one */
#define DEPTH_KEYS 0x004056F0  /* 4-byte keys: entry number, depth */
#define DEPTH_MAX 128
#define DEPTH_FILLERS 8

#define FLAT_LIST_G 0x00407F7C /* long write pointer, then the count word */
#define REQUEST_BYTES 20

#define SPRITE_LIST_LIMIT 0x0040E204 /* long; the draw routines test its low word */
#define FRAME_TABLE 0x00034F50       /* signed words: definition offsets by frame */
#define ZOOM_ROWS 0x00035050         /* 256 rows of 32 words */
#define ZOOM_ROW_BYTES 64
#define FRAME_DATA 0x00032758        /* draws the frame data at a frame pointer */

/* The draw routines a sprite request names, which the walkers call. */
#define DRAW_DEFINITION_GROUP 0x000323F6
#define DRAW_ZOOMED_GROUP 0x00032404
#define DRAW_AT_032422 0x00032422 /* always interpreted */
#define DRAW_ONE_FRAME 0x00032446
#define DRAW_ZOOMED_FRAME 0x0003247C
#define DRAW_AT_032542 0x00032542 /* always interpreted */
#define DRAW_ZOOMED_TABLE_FRAME 0x0003257E
#define DRAW_AXIS_ZOOMED_FRAME 0x000325E4
#define DRAW_ONE_DEFINITION 0x00032652
#define DRAW_ZOOMED_DEFINITION 0x00032686
#define DRAW_AXIS_ZOOMED_DEFINITION 0x000326E4

#endif
