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

/* The draw and group routines the walkers call, and their return addresses. */
#define DRAW_ONE_FRAME 0x00032446
#define DRAW_ZOOMED_FRAME 0x0003247C

#endif
