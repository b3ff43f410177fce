/* What the item awards read and write, as their twins and case generators
   see them: plain defines for both. */
#ifndef TVN_TWIN_AWARDS_H
#define TVN_TWIN_AWARDS_H

#include "items.h"

#define SHOT_LEVEL 130 /* word: level in the high byte, sub-count in the low */
#define LASER_LEVEL 154
#define ITEM_CHAIN 210 /* bytes 0..9 */
#define LASER_ITEM_CHAIN 211
#define FULL_SHOT_LEVEL 0x0500
#define FULL_LASER_LEVEL 3
#define CHAIN_MOST 9

#define KILL_TALLY 0x004038CE
#define CHAIN_POINTS 0x00028312 /* BCD longs by chain value 1..9 */
#define ITEM_POINTS 0x1000      /* BCD */
#define CREDIT_1 0x4000
#define CREDIT_2 0x8000

#endif
