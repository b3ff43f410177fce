| Layer scroll shadows reset: scrolls and offsets 0, depths 0x80.
#include "video.h"

	jmp	reset

	.section .far,"ax"
reset:
	moveq	#0,%d0
	move.l	%d0,LAYER_SCROLL
	move.l	%d0,LAYER_SCROLL + 8
	move.l	%d0,LAYER_SCROLL + 16
	move.l	%d0,LAYER_SCROLL + 24
	move.w	%d0,LAYER_OFFSET_Y
	move.l	%d0,LAYER_SCROLL + 4
	move.l	%d0,LAYER_SCROLL + 12
	move.l	%d0,LAYER_SCROLL + 20
	move.l	%d0,LAYER_SCROLL + 28
	move.w	%d0,LAYER_OFFSET_X
	move.w	#0x0080,LAYER_DEPTH
	move.w	#0x0080,LAYER_DEPTH + 2
	move.w	#0x0080,LAYER_DEPTH + 4
	move.w	#0x0080,LAYER_DEPTH + 6
	rts
