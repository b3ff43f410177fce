| The four-bullet volley, once per object: two mirrored pairs of bullets
| at the variant's offsets from the object, along the variant's four
| directions.
#include "carrier_enemy.h"

	jmp	volley			| the variant tables follow at 0x04D8CC

	.section .far,"ax"
volley:	tst.w	CV_FIRED(%a4)
	bne.s	.Ldone
	move.w	CV_VARIANT(%a4),%d0
	lsl.w	#2,%d0
	lea	CV_DIRECTIONS,%a3
	adda.w	%d0,%a3
	lsl.w	#2,%d0
	lea	CV_OFFSETS,%a2
	adda.w	%d0,%a2
	move.l	CE_POS_X(%a4),%d0
	move.l	CE_POS_Y(%a4),%d1
	movem.l	%d0-%d1,-(%sp)
	add.l	(%a2),%d0
	add.l	4(%a2),%d1
	move.b	(%a3),%d5
	bsr.s	fire
	movem.l	(%sp),%d0-%d1
	add.l	8(%a2),%d0
	add.l	12(%a2),%d1
	move.b	1(%a3),%d5
	bsr.s	fire
	movem.l	(%sp),%d0-%d1
	sub.l	(%a2),%d0
	add.l	4(%a2),%d1
	move.b	2(%a3),%d5
	bsr.s	fire
	movem.l	(%sp)+,%d0-%d1
	sub.l	8(%a2),%d0
	add.l	12(%a2),%d1
	move.b	3(%a3),%d5
	bsr.s	fire
	move.w	#1,CV_FIRED(%a4)
.Ldone:	rts

fire:	move.l	#CV_BULLET_KIND,%d4
	lea	CE_POS_X(%a4),%a0
	jmp	FIRE_ALONG
