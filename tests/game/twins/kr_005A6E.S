| Requests piece d0.w (1 to 14): recorded as requested and playing, its
| sound code requested through the gate; any other number does nothing.
#include "music.h"
#include "sound.inc"

	jmp	request			| the next routine is at 0x005A90

	.section .far,"ax"
request:
	tst.w	%d0
	beq	9f
	cmpi.w	#MUSIC_PIECES,%d0
	bhi	9f
	move.w	%d0,MUSIC_REQUEST
	move.w	%d0,MUSIC_PLAYING
	lea	MUSIC_TABLE,%a0
	adda.w	%d0,%a0
	adda.w	%d0,%a0
	move.w	(%a0),-(%sp)
	bsr	gate
	addq.l	#2,%sp
9:	rts

	REQUEST_GATE
	PLAY_ROUTINE
