| Exhaust trail drawing: every live puff, while the sprite entries stay
| 2304 bytes above the list's limit, ages (three times as fast once let
| go) and ends by its frame table, or becomes a 2 x 2 block of entries
| written downward from a0, zoomed and placed by its own depth.
#include "puffs.h"

	jmp	body

	.section .far,"ax"
body:	movea.l	SPRITE_LIST_LIMIT,%a1
	lea	TRAIL_ROOM(%a1),%a1
	move.w	#TRAIL_COLOUR,%d5
	move.l	CAMERA_X,%d6
	asr.l	#8,%d6
	lea	TRAIL_FIRST(%a4),%a3
	move.w	#TRAIL_PUFFS_N - 1,%d7
puff:	tst.b	(%a3)
	beq	next
	cmpa.l	%a1,%a0
	bls	next
	move.b	1(%a3),%d4
	addq.b	#1,1(%a3)
	tst.b	TRAIL_GONE(%a4)
	beq.s	1f
	addq.b	#3,%d4
	move.b	%d4,1(%a3)
1:	moveq	#0,%d4
	move.b	1(%a3),%d4
	add.w	%d4,%d4
	move.w	(TRAIL_FRAMES,%d4.w),%d4
	bpl.s	2f
	clr.b	(%a3)
	bra	next
2:	add.w	TRAIL_TILE,%d4
	move.w	2(%a3),%d2
	addi.w	#256,%d2
	lea	PUFF_ZOOM_BYTES,%a2
	moveq	#0,%d1
	move.w	%d2,%d1
	moveq	#0,%d3
	move.b	(%a2,%d1.l),%d3
	move.w	%d3,%d1
	lsr.w	#2,%d1
	sub.w	%d1,%d3
	addi.w	#66,%d3
	cmpi.w	#255,%d3
	bls.s	3f
	move.w	#255,%d3
3:	move.w	%d4,%d0
	addq.w	#3,%d0
	move.w	#0x7400 + TRAIL_COLOUR,-8(%a0)
	move.w	%d0,-16(%a0)
	subq.w	#1,%d0
	move.w	#0xCC00 + TRAIL_COLOUR,-24(%a0)
	move.w	%d0,-32(%a0)
	subq.w	#1,%d0
	move.w	#0x7C00 + TRAIL_COLOUR,-40(%a0)
	move.w	%d0,-48(%a0)
	move.w	#0x0800 + TRAIL_COLOUR,-56(%a0)
	lea	ZOOM_ROWS,%a2
	move.w	%d3,%d1
	lsl.w	#6,%d1
	move.w	4(%a2,%d1.w),%d1
	move.w	4(%a3),%d0
	sub.w	%d6,%d0
	ext.l	%d0
	asl.l	#8,%d0
	tst.w	%d2
	beq.s	4f
	divs.w	%d2,%d0
4:	sub.w	%d1,%d0
	andi.w	#0xFFF,%d0
	move.w	%d0,-58(%a0)
	move.w	6(%a3),%d0
	ext.l	%d0
	asl.l	#8,%d0
	tst.w	%d2
	beq.s	5f
	divs.w	%d2,%d0
5:	sub.w	%d1,%d0
	andi.w	#0xFFF,%d0
	move.w	%d0,-60(%a0)
	move.w	%d3,%d0
	lsl.w	#8,%d0
	or.w	%d3,%d0
	move.w	%d0,-62(%a0)
	move.w	%d4,-64(%a0)
	lea	-64(%a0),%a0
next:	addq.l	#TRAIL_PUFF_SIZE,%a3
	dbf	%d7,puff
	rts
