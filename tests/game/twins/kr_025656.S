| The shots' damage to the object at a4: its box in d2..d5, the damage
| word in d1.w as 0x0256AA gives it.
#include "hitbox.inc"

	OBJECT_BOX
	jmp	SHOT_LOOP
