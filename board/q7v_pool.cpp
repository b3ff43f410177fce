// The pool's threads sleep on a condition variable between frames; each
// frame is one generation of work. The threads are joined at exit.
#include "board/q7v_pool.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

struct pool_t {
  std::mutex m;
  std::condition_variable wake, done;
  pthread_t threads[Q7V_MAX_THREADS - 1];
  int started = 0;
  bool stop = false;
  // The current generation of work and the slots taking part in it.
  uint64_t generation = 0;
  q7v_work_fn work = nullptr;
  void *arg = nullptr;
  int wanted = 0;   // slots 1 to wanted
  int running = 0;  // of those, still at work

  ~pool_t() {
    {
      std::lock_guard<std::mutex> lock(m);
      stop = true;
    }
    wake.notify_all();
    for (int i = 0; i < started; ++i) pthread_join(threads[i], nullptr);
  }
};

pool_t pool;

void *pool_thread(void *slot_arg) {
  const int slot = int(reinterpret_cast<intptr_t>(slot_arg));
  // A thread starts within the generation that needs it, so it takes that
  // one: the caller waits for it before posting another.
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(pool.m);
  for (;;) {
    pool.wake.wait(lock, [&] { return pool.stop || pool.generation != seen; });
    if (pool.stop) return nullptr;
    seen = pool.generation;
    if (slot > pool.wanted) continue;
    const q7v_work_fn work = pool.work;
    void *arg = pool.arg;
    lock.unlock();
    work(arg, slot);
    lock.lock();
    if (--pool.running == 0) pool.done.notify_one();
  }
}

}  // namespace

void q7v_pool_run(int threads, q7v_work_fn work, void *arg) {
  const int extra = std::clamp(threads, 1, Q7V_MAX_THREADS) - 1;
  if (extra == 0) {
    work(arg, 0);
    return;
  }
  std::unique_lock<std::mutex> lock(pool.m);
  // pthread_create reports failure as a value: a thread that cannot start
  // is simply missing (and tried again next frame).
  while (pool.started < extra &&
         pthread_create(&pool.threads[pool.started], nullptr, pool_thread,
                        reinterpret_cast<void *>(intptr_t(pool.started + 1))) == 0)
    ++pool.started;
  pool.work = work;
  pool.arg = arg;
  pool.wanted = std::min(extra, pool.started);
  pool.running = pool.wanted;
  ++pool.generation;
  lock.unlock();
  pool.wake.notify_all();
  work(arg, 0);
  lock.lock();
  pool.done.wait(lock, [] { return pool.running == 0; });
}
