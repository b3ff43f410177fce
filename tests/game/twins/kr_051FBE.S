| The turret step: its sub-state's code, which lies after the waiting
| state's entry.
#include "turret.h"

	.short	0x6000 + (TU_DISPATCH - 0x051FC0)	| bra.s TU_DISPATCH
