/* The type-73 generators, the draw behind the heading and the orbiting
   part, as their twins and case generators see them: plain defines. */
#ifndef TVN_TWIN_TYPE73_H
#define TVN_TWIN_TYPE73_H

#include "pools.h"

#define T73_TYPE 73
#define T73_MODE 66 /* spawn byte: 1 at the stored point, 2 at random */
#define T73_POINT 160 /* x, y, depth longs */
#define T73_CAMERA_Y 0x0040569C
#define T73_RNG 0x004000F6
#define T73_DIFFICULTY 0x00402310
#define T73_HOLD 0x0040231E

#define BH_ANIM 176 /* counter, mode, frame table, base, draw routine */
#define BH_DRAW 0x00029BD8

#define ORB_PARENT 20
#define ORB_OFFSET 40 /* x, y, depth longs */
#define ORB_ANGLE 66
#define ORB_BASE_X 104
#define ORB_BASE_Y 108
#define ORB_BASE_Z 380
#define ORB_POINT_X 112
#define ORB_POINT_Y 116
#define ORB_SPRITE 0x000C35CE

#endif
