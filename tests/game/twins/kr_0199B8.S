| The layer's last state: nothing more to do.
	rts
