| Row scroll of the row record at a2: its y accumulator gathers the scene's
| z offset divided by the speed (d4's low word / 16), its zoom accumulator
| half the x offset; each whole unit gathered moves the row's y in d1 or
| takes from the zoom byte in d4. d0 := the first sprite's x, -104.

#include "scene.inc"

#define ZOOM_ACCUMULATOR 0
#define Y_ACCUMULATOR 4
#define FIRST_X 0xFF98

	jmp	scroll

	.section .far,"ax"
scroll:	move.l	%d5,-(%sp)
	move.w	%d4,%d5
	lsr.w	#4,%d5
	bne.s	1f
	moveq	#1,%d5
1:	move.l	SCENE_OFFSET_Z,%d0
	divs.l	%d5,%d0
	add.l	%d0,Y_ACCUMULATOR(%a2)
	move.l	Y_ACCUMULATOR(%a2),%d5
	cmpi.l	#0xFFFF,%d5
	ble.s	2f
	swap	%d5
	sub.w	%d5,%d1
	clr.l	Y_ACCUMULATOR(%a2)
	move.l	#FIRST_X,%d0
	bra.s	4f
2:	cmpi.l	#-0xFFFF,%d5
	bge.s	3f
	swap	%d5
	sub.w	%d5,%d1
	move.l	#-1,Y_ACCUMULATOR(%a2)
	move.l	#-0x10000 + FIRST_X,%d0
	bra.s	4f
3:	move.w	#FIRST_X,%d0
4:	move.l	SCENE_OFFSET_X,%d5
	asr.l	#1,%d5
	add.l	%d5,ZOOM_ACCUMULATOR(%a2)
	move.l	ZOOM_ACCUMULATOR(%a2),%d5
	cmpi.l	#0xFFFF,%d5
	ble.s	6f
	swap	%d5
	sub.b	%d5,%d4
	bcc.s	5f
	clr.b	%d4
5:	clr.l	ZOOM_ACCUMULATOR(%a2)
	bra.s	9f
6:	cmpi.l	#-0xFFFF,%d5
	bge.s	9f
	swap	%d5
	sub.b	%d5,%d4
	bcc.s	7f
	st	%d4
7:	move.l	#-1,ZOOM_ACCUMULATOR(%a2)
9:	move.l	(%sp)+,%d5
	rts
