| Star field, steady state, every frame: the phase stepped, the camera
| rounded, each anchor word kept within 1024 of the rounded camera word by
| wrapping it 2048, and the record sent to the depth list as a group drawn
| by the composer.

#include "star_field.h"

#define REACH 1024
#define WRAP 2048

	jmp	steady

	.section .far,"ax"
steady:	move.b	PHASE(%a4),%d0
	addq.b	#1,%d0
	andi.b	#7,%d0
	move.b	%d0,PHASE(%a4)
	jsr	STAR_ROUNDING
	lea	ANCHORS(%a4),%a0
	moveq	#ANCHOR_COUNT - 1,%d7
1:	moveq	#0,%d1
2:	move.w	(%a0),%d0
	sub.w	ROUNDED(%a4,%d1.w),%d0
	cmpi.w	#-REACH,%d0
	bge.s	3f
	addi.w	#WRAP,(%a0)
	bra.s	4f
3:	cmpi.w	#REACH,%d0
	ble.s	4f
	subi.w	#WRAP,(%a0)
4:	addq.l	#2,%a0
	addq.w	#4,%d1
	cmpi.w	#12,%d1
	bne.s	2b
	dbf	%d7,1b
	move.w	#STAR_DEPTH_KEY,%d0
	lea	STAR_COMPOSER,%a0
	lea	LIT(%a4),%a1
	jmp	GROUP_ENTRY_ROUTINE
