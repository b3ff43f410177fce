/* The hit sparks' slots and tables, as their twins and case generators see
   them: plain defines for both. */
#ifndef TVN_TWIN_SPARKS_H
#define TVN_TWIN_SPARKS_H

#define SPARK_TOGGLE 0x00404F3E
#define SPARK_DRIFT 0x00404F40
#define SPARK_SLOTS 0x00404F44
#define SPARK_SLOT_SIZE 16
#define SPARK_COUNT 16
#define SPARK_FRAMES_HIT 0x00027B84 /* frame data longs by strength */
#define SPARK_FRAMES_BLOCKED 0x00027BA4
#define SPARK_LIFE 10
#define SPARK_SOUND_BLOCKED 24
#define SPARK_SOUND_HIT 47
#define SPARK_ROUTINE 0x00027BE8
#define SPARK_SCROLL_DY 0x004056B4 /* ground_scroll_dy */

#endif
