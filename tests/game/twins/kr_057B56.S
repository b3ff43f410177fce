| The body projected at the depth its part offset moves it to, kept at
| +324/+326, then a satellite part around that point scaled by 256 - the
| shrink word.
#include "large_enemy.h"
#include "display_lists.h"

	move.l	%a1,-(%sp)		| a1 holds the offset index, kept
	movea.w	%d6,%a1
	adda.l	%a1,%a1
	move.w	(LE_BODY_OFFSETS,%a1),%d2
	ext.l	%d2
	add.l	16(%a4),%d2		| the part's depth
	move.l	%d2,%d4
	lsr.l	#8,%d4
	move.w	%d4,%d1
	addi.w	#256,%d1
	move.l	12(%a4),%d0
	divs.w	%d1,%d0
	move.w	%d0,LE_PROJ_Y(%a4)
	move.l	8(%a4),%d0
	sub.l	CAMERA_X,%d0
	divs.w	%d1,%d0
	move.w	%d0,LE_PROJ_X(%a4)
	move.w	#256,%d1
	sub.w	LE_SHRINK(%a4),%d1
	move.w	(LE_BODY_OFFSETS-64,%a1),%d0
	muls.w	%d1,%d0
	asr.w	#8,%d0
	add.w	LE_PROJ_X(%a4),%d0
	muls.w	(LE_BODY_OFFSETS-32,%a1),%d1
	asr.w	#8,%d1
	add.w	LE_PROJ_Y(%a4),%d1
	move.w	LE_SHRINK(%a4),%d4
	movea.l	(%sp)+,%a1
	tst.w	%d7
	beq.s	1f
	jsr	0x029A60
	rts
1:	jsr	0x029A0E
	rts
