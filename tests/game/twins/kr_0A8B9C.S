| Layer 3 move, once a frame from scene frame 820 on: placed at 820, its
| tiles drawn at 830, then eased toward its resting place every frame.

#include "scene.h"

#define START_FRAME 820
#define LAYOUT_FRAME 830

	jmp	move

	.section .far,"ax"
move:	cmpi.w	#START_FRAME,SCENE_FRAME
	bcs.s	9f
	bne.s	1f
	move.l	#0x01400000,LAYER3_Y
	move.l	#0xFF500000,LAYER3_X
1:	cmpi.w	#LAYOUT_FRAME,SCENE_FRAME
	bne.s	2f
	lea	LAYER3_LAYOUT,%a2
	lea	LAYER3_PLAYFIELD,%a3
	jsr	TILE_LAYOUT
2:	move.l	LAYER3_Y,%d1
	move.l	%d1,%d0
	subi.l	#0x01200000,%d0
	asr.l	#4,%d0
	sub.l	%d0,%d1
	move.l	%d1,LAYER3_Y
	move.l	LAYER3_X,%d1
	move.l	%d1,%d0
	subi.l	#0x00700000,%d0
	asr.l	#5,%d0
	sub.l	%d0,%d1
	move.l	%d1,LAYER3_X
9:	rts
