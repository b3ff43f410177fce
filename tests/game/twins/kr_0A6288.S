| The nine-letter message in the large font; d7 kept.
#include "presentation.h"
#include "text.h"

message:
	move.l	%d7,-(%sp)
	lea	SCREEN_MESSAGE,%a1
	lea	0x0061C2A4,%a0
	move.w	#0x2000,%d1
	moveq	#8,%d7
1:	move.b	(%a1)+,%d1
	jsr	LARGE_CHAR
	dbf	%d7,1b
	move.l	(%sp)+,%d7
	rts
