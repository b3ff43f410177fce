/* The board ports and game flags the frame service routines read, as their
   twins and case generators see them: plain defines for both. */
#ifndef TVN_TWIN_FRAME_SERVICE_H
#define TVN_TWIN_FRAME_SERVICE_H

#define INPUT_SYSTEM 0x004A0000 /* bytes 0x4A0000 and 0x4A0001 */
#define INPUT_BUTTONS 0x004A0002 /* bytes 0x4A0002 and 0x4A0003 */
#define INPUT_DIRS 0x004A0007
#define WATCHDOG 0x004A0000
#define COIN_PORT_1 0x004A0004
#define COIN_PORT_2 0x004A0014
#define SERVICE_MODE 0x00402320

#ifndef __ASSEMBLER__
#include "tests/game/twins/twin.h"
#endif
#endif
