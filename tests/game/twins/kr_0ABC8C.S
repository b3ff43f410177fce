| The notice: one of three texts by the region word's low bits, then the
| last one, each down a column of text cells.
#include "title.h"
#include "text.inc"

	jmp	notice

	.section .far,"ax"
notice:	move.w	#0x2000,%d1
	move.w	REGION_WORD,%d0
	beq.s	1f
	subq.w	#1,%d0
	andi.w	#3,%d0
	beq.s	1f
	subq.w	#1,%d0			| r AND 3 = 2
	beq.s	2f
	SMALL_TEXT NOTICE_THIRD, 0x0061C10A
	bra.s	3f
1:	SMALL_TEXT NOTICE_FIRST, 0x0061C10A
	bra.s	3f
2:	SMALL_TEXT NOTICE_SECOND, 0x0061C08A
3:	SMALL_TEXT NOTICE_LAST, 0x0061C286
	rts
