| A sprite in depth whose record goes once its projection leaves the
| screen (or is refused).
#include "entries.h"

	jmp	body
	.section .far,"ax"
body:
	lea	LEAVER_SPRITE,%a0
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	moveq	#0,%d5
	move.b	LEAVER_FRAME(%a4),%d5
	jsr	0x029B76
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.w	%d4,OBJ_CLASS_WORD(%a4)
	addi.w	#120,%d0
	cmpi.w	#240,%d0
	bhi.s	1f
	addi.w	#168,%d1
	cmpi.w	#336,%d1
	bhi.s	1f
	rts
1:	clr.w	OBJ_TYPE(%a4)
	rts
