| A satellite part around the screen position: offsets by the part index
| in d6's low four bits, scaled by 256 - the shrink word, drawn keyed by
| the depth the part's offset moves the body to.
#include "large_enemy.h"

	jmp	part

	.section .far,"ax"
part:	move.w	#256,%d4
	sub.w	LE_SHRINK(%a4),%d4
	andi.w	#15,%d6
	move.w	%d6,%d2
	add.w	%d2,%d2
	move.w	(LE_PART_OFFSETS,%d2.w),%d0
	muls.w	%d4,%d0
	asr.w	#8,%d0
	add.w	36(%a4),%d0
	move.w	(LE_PART_OFFSETS+32,%d2.w),%d1
	muls.w	%d4,%d1
	asr.w	#8,%d1
	add.w	38(%a4),%d1
	move.w	(LE_PART_OFFSETS+64,%d2.w),%d2
	ext.l	%d2
	add.l	16(%a4),%d2
	move.w	LE_SHRINK(%a4),%d4
	tst.b	%d7
	beq.s	1f
	jsr	0x029A60
	rts
1:	jsr	0x029A0E
	rts
