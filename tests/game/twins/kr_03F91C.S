| The row generator's start: a stream from the edge or at random x goes on
| in its state, or a whole row of children spread evenly across the screen
| in this frame, after which the generator is done.
#include "generators.inc"

	jmp	body

	.section .far,"ax"
body:
	move.b	GEN_MODE_BYTE(%a4),%d0
	andi.b	#0x7F,%d0
	move.b	%d0,GEN_MODE(%a4)
	cmpi.b	#1,%d0
	beq.s	edge
	cmpi.b	#2,%d0
	beq.s	edge
	cmpi.b	#3,%d0
	bne.s	row
	move.l	#GEN_RANDOM_STREAM,OBJ_STATE(%a4)
	jmp	GEN_RANDOM_STREAM
edge:	move.l	#GEN_EDGE_STREAM,OBJ_STATE(%a4)
	jmp	GEN_EDGE_STREAM

row:	moveq	#0,%d1			| n children less one, 8-bit; 0 and 1 space by 0x2000
	move.b	GEN_CHILDREN(%a4),%d1
	addq.b	#1,%d1
	cmpi.b	#1,%d1
	bls.s	1f
	move.l	#0x12000,%d0
	divu.w	%d1,%d0
	andi.l	#0xFFFF,%d0
	bra.s	2f
1:	move.l	#0x2000,%d0
2:	move.l	%d0,GEN_SPACING(%a4)
	add.l	CAMERA_X,%d0
	subi.l	#0x9000,%d0
	moveq	#-0x40,%d6		| heading 0xC0
3:	ROW_PARAM %d6
	move.l	#0x10000,%d1
	moveq	#0,%d2
	move.w	#TYPE_HOMING,%d3
	jsr	ALLOC_ENEMY_TAIL
	add.l	GEN_SPACING(%a4),%d0
	subq.b	#1,GEN_CHILDREN(%a4)
	bne.s	3b
	clr.w	OBJ_TYPE(%a4)
	rts
