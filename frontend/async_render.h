// The render worker: turns a snapshot of the video memory into a frame on a
// thread of its own, so that neither the emulation nor the main thread waits
// for the video renderer. Three pixel arrays rotate by swapping; no frame is
// copied between threads.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "frontend/frame_order.h"

struct q7_machine_t;

class AsyncRender {
 public:
  // Starts the worker; it reads only the board's graphics ROM regions and
  // hands its frames over in `order`.
  explicit AsyncRender(const q7_machine_t *machine, FrameOrder order = FrameOrder::rgba);
  // Stops and joins the worker; a pending snapshot is abandoned.
  ~AsyncRender();
  AsyncRender(const AsyncRender &) = delete;
  AsyncRender &operator=(const AsyncRender &) = delete;

  // Producer: hands over the video memory of `m` with the sprite RAM `spr`
  // unless the worker is busy, and never waits for it. Returns whether the
  // worker was busy (nothing handed over).
  bool offer(const q7_machine_t &m, const uint8_t *spr, int scale, bool hd);

  // Consumer: swaps `frame` with the newest finished frame and gives its
  // scale; false (nothing changed) when no new frame is ready.
  bool take(std::vector<uint32_t> &frame, int &scale);

  // Duration of the last render.
  double render_ms();

 private:
  struct Snapshot;
  void run();

  const q7_machine_t *machine;
  const FrameOrder order;
  std::unique_ptr<Snapshot> snapshot;
  std::mutex mutex;
  std::condition_variable condition;
  bool pending = false;
  bool busy = false;
  bool ready = false;
  bool stop = false;
  bool hd = false;
  int scale = 1;
  int front_scale = 1;
  double last_ms = 0;
  std::vector<uint32_t> front;
  std::thread worker;
};

// The scale a frame is rendered at: the HD upscaler works from 2x up.
int effective_scale(int render_scale, bool hd);
