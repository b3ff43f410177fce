| Opening object: the two pieces part (with their sound the first time),
| open fully, close again, and are drawn above and below the base point
| on layer 3 until the upper one has left the screen.
#include "charge_gun.inc"

	tst.b	OP_DONE(%a4)
	bmi	9f
	tst.b	OP_CLOSING(%a4)
	bpl.s	1f
	move.l	OP_OFFSET(%a4),%d0
	subi.l	#0x3000,%d0
	bpl.s	0f
	moveq	#0,%d0
0:	move.l	%d0,OP_OFFSET(%a4)
	bra	draw
1:	move.l	OP_OFFSET(%a4),%d0
	cmpi.l	#OP_FULL,%d0
	bne.s	2f
	st	OP_CLOSING(%a4)
	bra	draw
2:	tst.b	OP_GO(%a4)
	bpl.s	draw
	tst.l	%d0
	beq.s	5f
	move.l	#OP_FULL,%d1
	sub.l	%d0,%d1
	cmpi.l	#0x14001F,%d1
	ble.s	3f
	addi.l	#40960,%d0
	bra.s	4f
3:	asr.l	#5,%d1
	cmpi.l	#4095,%d1
	ble.s	6f
	add.l	%d1,%d0
	bra.s	4f
6:	addi.l	#4096,%d0
	cmpi.l	#OP_FULL,%d0
	ble.s	4f
	move.l	#OP_FULL,%d0
4:	move.l	%d0,OP_OFFSET(%a4)
	bra	draw
5:	move.w	#OP_SOUND,-(%sp)
	bsr	play
	addq.l	#2,%sp
	move.l	#0x10000,OP_OFFSET(%a4)
draw:	moveq	#OP_COLOUR,%d3
	move.w	OP_BASE_X(%a4),%d0
	ext.l	%d0
	move.w	OP_BASE_Y(%a4),%d1
	ext.l	%d1
	add.w	OP_OFFSET(%a4),%d1
	lea	OP_UPPER_SET,%a0
	jsr	0x02A454
	move.w	%d1,OP_UPPER_Y(%a4)
	cmpi.w	#-192,%d1
	bge.s	1f
	st	OP_DONE(%a4)
1:	move.w	OP_BASE_X(%a4),%d0
	ext.l	%d0
	move.w	OP_BASE_Y(%a4),%d1
	ext.l	%d1
	sub.w	OP_OFFSET(%a4),%d1
	lea	OP_LOWER_SET,%a0
	jmp	0x02A454
9:	rts

	PLAY_ROUTINE
