| The logo zoom, a task routine: frame after frame the title colours fade
| in while both logo layers zoom in by 4 and their y scroll follows; the
| text area goes in the 43rd frame, and after the 63rd the layers stand at
| full size in their final colours.
#include "title.inc"
#include "fade.inc"

	jmp	zoom

	.section .far,"ax"
zoom:	moveq	#62,%d7
.Lframe:
	WAIT_FRAME .Lwaited
.Lwaited:
	addq.l	#2,%sp
	jsr	0x000ABFBA
	addq.b	#4,LOGO_DEPTH_2
	addq.b	#4,LOGO_DEPTH_3
	jsr	0x000ABC4E
	subi.l	#0x00A80000,%d0
	subi.l	#0x00B00000,%d1
	move.l	%d0,LOGO_SCROLL_2
	move.l	%d1,LOGO_SCROLL_3
	cmpi.w	#20,%d7
	bne.s	1f
	jsr	0x000ABD4C
	moveq	#19,%d7
	bra.s	.Lframe
1:	tst.w	%d7
	beq.s	2f
	subq.w	#1,%d7
	bra.s	.Lframe
2:	st	LOGO_DEPTH_2
	st	LOGO_DEPTH_3
	jsr	0x000AC00C
	rts
