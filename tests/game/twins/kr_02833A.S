| Launch of an ejected item (a4 the slot): its sprite, its spin started
| from its vertical speed, its pickup delay and life; then its first
| frame.
#include "item_frames.inc"

#define EJECTED_ITEM 0x0002836E
#define EJECTED_SPRITES 0x000C0188

	jmp	launch			| the ejected item's frame follows close behind

	.section .far,"ax"
launch:	move.l	#EJECTED_SPRITES,ITEM_DEFINITION(%a4)
	move.l	ITEM_VY(%a4),%d0
	moveq	#9,%d1
	asl.l	%d1,%d0
	andi.l	#SPIN_WRAP,%d0
	move.l	%d0,ITEM_SPIN_ACC(%a4)
	move.l	#SPIN_START,ITEM_SPIN(%a4)
	move.w	#9,ITEM_TARGET_VX(%a4)	| the pickup delay
	move.w	#112,ITEM_TIMER(%a4)
	move.l	#EJECTED_ITEM,(%a4)
	jmp	EJECTED_ITEM
