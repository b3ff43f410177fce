| Effect sprite, start by kind: 0-2 an animation in depth with its sounds,
| running its first step at once; 3, 4 and 6 a still sprite on the ground
| layer, its frame and look by random bits, drawn at once.
#include "effect_sprites.inc"
#include "sound.inc"

	jmp	start			| the frame tables follow at 0x04BA5E

	.section .far,"ax"
start:	move.w	EFFECT_KIND(%a4),%d0
	cmpi.w	#2,%d0
	bhi.s	still
	bne.s	1f
	lea	ANIM_SPRITE_2,%a0
	lea	ANIM_TABLE_2,%a2
	bra.s	2f
1:	lea	ANIM_SPRITE_0,%a0
	lea	ANIM_TABLE_0,%a2
	tst.w	%d0
	beq.s	3f
	lea	ANIM_SPRITE_1,%a0
	lea	ANIM_TABLE_1,%a2
2:	move.w	#50,-(%sp)
	bsr	gate
	move.w	#51,(%sp)
	bra.s	4f
3:	move.w	#88,-(%sp)
4:	bsr	gate
	addq.l	#2,%sp
	move.l	%a0,ANIM_SPRITE(%a4)
	move.l	%a2,ANIM_TABLE(%a4)
	clr.w	ANIM_TIMER(%a4)
	clr.w	ANIM_FRAME(%a4)
	move.l	#EFFECT_ANIMATING,OBJ_STATE(%a4)
	jmp	EFFECT_ANIMATING

| Kinds 3, 4 and 6 (5 and above 6 are the game's own code): bit 0 of the
| random byte picks the look.
still:	move.l	#EFFECT_STILL,OBJ_STATE(%a4)
	move.w	OBJ_POS_X + 2(%a4),ES_LAYER_X(%a4)
	move.w	OBJ_POS_Y + 2(%a4),ES_LAYER_Y(%a4)
	move.w	ES_RNG,%d1
	andi.w	#3,%d1
	move.w	%d1,STILL_FRAME(%a4)
	moveq	#36,%d1
	lea	STILL_A,%a0
	lea	STILL_B,%a1
	moveq	#0,%d2			| zoom of look 0, then of look 1
	moveq	#0,%d3
	cmpi.w	#3,%d0
	beq.s	5f
	exg	%a0,%a1
	moveq	#32,%d3
	cmpi.w	#4,%d0
	beq.s	5f
	move.w	#158,%d1
	moveq	#16,%d2
	moveq	#48,%d3
5:	move.w	%d1,OBJ_SPRITE_ATTR(%a4)
	btst	#0,ES_RNG
	beq.s	6f
	exg	%a0,%a1
	move.l	%d3,%d2
6:	move.l	%a0,STILL_SPRITE(%a4)
	move.b	%d2,STILL_ZOOM(%a4)
	move.l	#STILL_DRAW,STILL_EMITTER(%a4)
	STILL_SPRITE_DRAW

	GATE_ROUTINE
