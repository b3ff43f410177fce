| Player 1 takes an ordinary item.
#include "awards.inc"

	jmp	award			| the code does not fit before 0x02825C

	.section .far,"ax"
award:	PLAIN_AWARD PLAYER_1 + SHOT_LEVEL, w, FULL_SHOT_LEVEL, CREDIT_1
	CHAIN_AWARD PLAYER_1 + ITEM_CHAIN, CREDIT_1, 0
