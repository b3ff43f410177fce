| Font upload: 2048 longs from the ROM font into character RAM. Exactly
| fills the space to 0x00083E; the copy at 0x000820 ends in its loop.
#include "boot.h"

	movea.l	(%sp)+,%a0
	lea	FONT_RAM,%a1
	lea	FONT_ROM,%a2
	move.w	#FONT_LONGS - 1,%d0
	.org	COPY_LONGS - 0x000824
1:	move.l	(%a2)+,(%a1)+
	dbra	%d0,1b
	jmp	(%a0)
