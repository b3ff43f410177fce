| Stops the piece playing: no piece is requested or playing any more, and
| the sound code of a piece 1 to 14 is stopped.
#include "music.h"

	jmp	stop_piece		| the next routine is at 0x005AB2

	.section .far,"ax"
stop_piece:
	move.w	MUSIC_PLAYING,%d0
	beq	9f
	clr.w	MUSIC_REQUEST
	clr.w	MUSIC_PLAYING
	cmpi.w	#MUSIC_PIECES,%d0
	bhi	9f
	move.w	(MUSIC_TABLE,%d0.w*2),-(%sp)
	jsr	0x0B57D2
	addq.l	#2,%sp
9:	rts
