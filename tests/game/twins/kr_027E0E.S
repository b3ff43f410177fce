| Launch of an ordinary item (a4 the slot), its second sprite.
#include "item_launch.inc"

#define ITEM_SPRITES 0x000C0166

	jmp	launch			| the ordinary item's frame follows close behind

	.section .far,"ax"
launch:	LAUNCH	ITEM_SPRITES
