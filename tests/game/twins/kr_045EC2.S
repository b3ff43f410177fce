| Left gun wreck award, d1 the hit word that wrecked it.
#include "guns.inc"

	jmp	award

	.section .far,"ax"
award:	GUN_AWARD GN_LEFT
