// Band workers of the video renderer, started once and kept between frames.
#pragma once

constexpr int Q7V_MAX_THREADS = 16;

using q7v_work_fn = void (*)(void *arg, int slot);

// Runs work(arg, 0) on the calling thread and work(arg, slot) on up to
// threads - 1 pool threads (slots 1 and up, below Q7V_MAX_THREADS); returns
// when every one of them has returned. A thread the system cannot start is
// left out: the others share its work.
void q7v_pool_run(int threads, q7v_work_fn work, void *arg);
