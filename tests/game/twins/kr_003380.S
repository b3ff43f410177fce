| Coin initialisation: the coinage words from the option bytes, every
| switch state and the switch words released, the coin mode's coinage
| table and the region's coin word from ROM, then the states decoded.
#include "coins.h"

	jmp	coin_init		| the region table follows at 0x003408

	.section .far,"ax"
coin_init:
	lea	OPTION_COINAGE,%a0
	lea	COINAGE_1,%a1
	moveq	#3,%d1
1:	moveq	#0,%d0
	move.b	(%a0)+,%d0
	move.w	%d0,(%a1)+
	dbf	%d1,1b
	lea	SWITCH_STATE,%a0
	moveq	#SWITCH_STATES - 1,%d1
2:	move.w	#0xFFFF,(%a0)+
	dbf	%d1,2b
	move.w	#0xFFFF,SWITCH_WORD
	moveq	#0,%d0
	move.b	COIN_MODE,%d0
	lsl.w	#2,%d0
	lea	COINAGE_TABLES,%a0
	move.l	(%a0,%d0.w),COINAGE_TABLE_PTR
	move.w	#0xFFFF,SWITCH_WORD
	move.w	#0xFFFF,SWITCH_PREVIOUS
	move.w	REGION_WORD,%d0
	andi.w	#7,%d0
	add.w	%d0,%d0
	lea	REGION_COIN_TABLE,%a0
	move.w	(%a0,%d0.w),REGION_COIN_WORD
	jsr	0x0039D4
	rts
