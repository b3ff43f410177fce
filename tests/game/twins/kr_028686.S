| The item carrier's start (a4): an x from the first random byte whose
| offset keeps clear of the targetable players (the last when none does),
| its fields and the carried item's from the ROM row of its type; then its
| first frame of flight.
#include "carrier.h"
#include "display_lists.h"
#include "players.h"

#define RNG_STATE 0x004000F6
#define RANDOM_BIT_BYTE 0x004000F9
#define CLEAR_OF_PLAYER 40

| On to \refused when the candidate offset d0.w lies within 40 of the
| screen x of the player at \record, targetable by bit \bit.
.macro	CLEAR record, bit, refused
	btst	#\bit,PLAYERS_TARGETABLE
	beq.s	.Lclear\@
	move.w	%d0,%d1
	sub.w	\record + PLAYER_SCREEN_X,%d1
	addi.w	#CLEAR_OF_PLAYER,%d1
	cmpi.w	#2 * CLEAR_OF_PLAYER,%d1
	bls	\refused
.Lclear\@:
.endm

	jmp	start

	.section .far,"ax"
start:	move.l	RNG_STATE,%d7
	moveq	#3,%d6
1:	moveq	#0x7F,%d0
	and.b	%d7,%d0
	subi.w	#64,%d0
	CLEAR	PLAYER_1, 0, 2f
	CLEAR	PLAYER_2, 1, 2f
	bra.s	3f
2:	rol.l	#8,%d7
	dbra	%d6,1b
3:	ext.l	%d0
	asl.l	#8,%d0
	add.l	CAMERA_X,%d0
	move.l	%d0,POS_X(%a4)
	move.l	%d0,SWAY_CENTRE(%a4)
	move.l	#START_Y,POS_Y(%a4)
	clr.l	POS_Z(%a4)
	move.l	#START_HALF_WIDTH,HALF_WIDTH(%a4)
	move.l	#START_HALF_HEIGHT,HALF_HEIGHT(%a4)
	move.w	#START_HIT_POINTS,HIT_POINTS(%a4)
	move.w	#-1,HIT_FLASH(%a4)
	clr.w	CARRIER_ANIMATION(%a4)
	clr.l	ITEM_FRAME_ACC(%a4)
	moveq	#0,%d0
	move.b	ITEM_CARRIED(%a4),%d0
	mulu.w	#12,%d0
	lea	CARRIER_ROWS,%a0
	adda.l	%d0,%a0
	move.l	(%a0)+,ITEM_SPRITE(%a4)
	move.l	(%a0)+,ITEM_EMITTER(%a4)
	move.w	2(%a0),ITEM_FRAMES(%a4)
	clr.l	VEL_X(%a4)
	move.l	#START_VY,VEL_Y(%a4)
	clr.l	VEL_Z(%a4)
	move.b	RANDOM_BIT_BYTE,SWAY_PHASE(%a4)
	move.l	#CARRIER_FLIGHT,4(%a4)
	jmp	CARRIER_FLIGHT
