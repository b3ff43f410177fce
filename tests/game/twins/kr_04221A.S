| An attached child of type 43 at (d0, d1): its parameter d4 with the top
| byte 1 unless d4 is negative, the caller a4 its parent and the offsets
| from the parent in screen units. Keeps d0-d4 and a1.
#include "children.h"

	movem.l	%d0-%d4/%a1,-(%sp)
	move.b	PLAYERS_IN_PLAY,%d2
	andi.b	#3,%d2
	beq.s	1f
	moveq	#0,%d2
	move.w	#CHILD_WORD_TYPE,%d3
	tst.l	%d4
	bmi.s	2f
	andi.l	#0x00FFFFFF,%d4
	ori.l	#0x01000000,%d4
2:	jsr	ALLOC_ENEMY_TAIL
	cmpa.w	#0,%a1
	beq.s	1f
	move.l	%a4,CHILD_PARENT(%a1)
	sub.l	OBJ_POS_X(%a4),%d0
	asr.l	#8,%d0
	move.w	%d0,CHILD_OFFSET_X(%a1)
	sub.l	OBJ_POS_Y(%a4),%d1
	asr.l	#8,%d1
	move.w	%d1,CHILD_WORD_OFFSET_Y(%a1)
1:	movem.l	(%sp)+,%d0-%d4/%a1
	rts
