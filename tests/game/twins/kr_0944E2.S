| A fade of 15 colours toward the ROM colour set, at the palette offset of
| the object's colour set number.
#include "arm_parts.h"

#define COLOUR_SET_NUMBER 65
#define FADE_COLOURS 0x00094544

	lea	FADE_COLOURS,%a0
	move.w	#9,%d2
	moveq	#0,%d0
	move.b	COLOUR_SET_NUMBER(%a4),%d0
	lsl.l	#7,%d0
	addi.l	#0x4984,%d0
	move.w	#14,%d1
	jmp	PALETTE_TOWARD
