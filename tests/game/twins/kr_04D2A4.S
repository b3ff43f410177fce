| The hatch enemy with its hatch open: the open phase and its shot run
| through code of their own; at its end the hatch starts closing.
#include "hatch.inc"

	move.w	#1,HT_CLOSING(%a4)
	move.w	#1,HT_RUNNING(%a4)
	TO_STATE HT_CLOSING_STATE
