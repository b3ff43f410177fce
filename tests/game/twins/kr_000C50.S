| Third frame service: on into the coin sound.

	jmp	(0x003BF6).w
