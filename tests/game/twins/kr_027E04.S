| Launch of an ordinary item (a4 the slot), its first sprite.
#include "item_launch.inc"

#define ITEM_SPRITES 0x000C0188

	jmp	launch			| the other sprite's launch follows close behind

	.section .far,"ax"
launch:	LAUNCH	ITEM_SPRITES
