| The shots' damage to the object at a4: its box in d2..d5, the damage
| word in d1.w as 0x0256AA gives it.
#include "hitbox.inc"

	OBJECT_BOX
	jmp	SHOT_LOOP

| A box test whose return comes here goes on to the ship contact of the
| same box (the boss's body pushes this address over its own).
	.org	0x02567A - 0x025656
	jmp	0x025930
