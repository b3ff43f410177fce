| Copies D0.w + 1 longs from A2 to A1 and goes on at its return address,
| through the font upload's loop: 4 bytes to 0x000824.
#include "boot.h"

	movea.l	(%sp)+,%a0
1:	bra.s	1b + COPY_LONGS - 0x000822	| placed at 0x000822
