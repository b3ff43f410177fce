/*
 * Turns copies of the board's video memory into pictures on one worker thread. offer() fills the
 * single snapshot and sets pending and busy; run() wakes, draws into an array of its own and swaps
 * it with front; take() swaps front with the caller's array. The mutex guards the flags, the
 * scales, the last duration and front, while busy alone keeps the snapshot still during drawing,
 * which happens with the mutex free.
 */
#include "frontend/async_render.h"

#include <chrono>
#include <cstring>

#include "board/q7.h"
#include "board/q7_video.h"
#include "frontend/hd_upscale.h"

struct AsyncRender::Snapshot {
  uint8_t pal[Q7V_PAL_SIZE];
  uint8_t spr[Q7V_SPR_SIZE];
  uint8_t pf[Q7V_PF_SIZE];
  uint8_t text[Q7V_TEXT_SIZE];
  uint8_t chr[Q7V_CHR_SIZE];
  uint8_t line[Q7V_LINE_SIZE];
  uint8_t pivot[Q7V_PIVOT_SIZE];
  uint32_t ctrl[Q7V_CTRL_WORDS];
};

namespace {

// The picture is 320 x 224 at scale 1; scale 2 gives 640 x 448 = 286,720 pixels.
size_t frame_pixels(int scale) { return size_t(320 * scale) * size_t(224 * scale); }

}  // namespace

int effective_scale(int render_scale, bool hd) { return hd && render_scale < 2 ? 2 : render_scale; }

// The thread starts inside this list. worker is the last member declared, so the mutex, flags and
// snapshot that run() uses exist by then.
AsyncRender::AsyncRender(const q7_machine_t *m, FrameOrder frame_order)
    : machine(m),
      order(frame_order),
      snapshot(std::make_unique<Snapshot>()),
      worker([this] { run(); }) {}

AsyncRender::~AsyncRender() {
  {
    // Set under the mutex, so the worker cannot miss it between testing its condition and falling
    // asleep. A render already under way is finished before join() returns.
    std::lock_guard<std::mutex> lock(mutex);
    stop = true;
  }
  condition.notify_all();
  worker.join();
}

bool AsyncRender::offer(const q7_machine_t &m, const uint8_t *spr, int s, bool with_hd) {
  std::lock_guard<std::mutex> lock(mutex);
  if (busy) return true;
  Snapshot &v = *snapshot;
  std::memcpy(v.pal, m.pal, sizeof v.pal);
  std::memcpy(v.spr, spr, sizeof v.spr);
  std::memcpy(v.pf, m.pf, sizeof v.pf);
  std::memcpy(v.text, m.text, sizeof v.text);
  std::memcpy(v.chr, m.chr, sizeof v.chr);
  std::memcpy(v.line, m.line, sizeof v.line);
  std::memcpy(v.pivot, m.pivot, sizeof v.pivot);
  std::memcpy(v.ctrl, m.ctrl, sizeof v.ctrl);
  scale = s;
  hd = with_hd;
  pending = busy = true;
  condition.notify_all();
  return false;
}

bool AsyncRender::take(std::vector<uint32_t> &frame, int &s) {
  std::lock_guard<std::mutex> lock(mutex);
  if (!ready) return false;
  // The caller's old array becomes front and later the worker's back, whatever its size.
  frame.swap(front);
  s = front_scale;
  ready = false;
  return true;
}

double AsyncRender::render_ms() {
  std::lock_guard<std::mutex> lock(mutex);
  return last_ms;
}

void AsyncRender::run() {
  std::vector<uint32_t> back;
  std::vector<uint32_t> scratch(frame_pixels(1));
  for (;;) {
    bool with_hd;
    int s;
    {
      std::unique_lock<std::mutex> lock(mutex);
      condition.wait(lock, [this] { return pending || stop; });
      if (stop) return;
      pending = false;
      with_hd = hd;
      s = effective_scale(scale, hd);
    }
    // After a swap back can have another scale's size, or be empty.
    back.resize(frame_pixels(s));
    // The snapshot stays put while `busy` holds the producer off.
    const Snapshot &v = *snapshot;
    const q7v_view_t view = {machine->regions[3].data,
                             machine->regions[4].data,
                             machine->regions[1].data,
                             machine->regions[2].data,
                             v.pal,
                             v.spr,
                             v.pf,
                             v.text,
                             v.chr,
                             v.line,
                             v.pivot,
                             v.ctrl};
    const auto start = std::chrono::steady_clock::now();
    // HD draws at scale 1 and lets the upscaler enlarge by s, which is at least 2 here.
    if (with_hd) {
      q7v_render(&view, scratch.data(), 1);
      tvn_hd_upscale(scratch.data(), 320, 224, back.data(), s);
    } else {
      q7v_render(&view, back.data(), s);
    }
    reorder_frame(back.data(), back.size(), order);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::lock_guard<std::mutex> lock(mutex);
    front_scale = s;
    back.swap(front);
    ready = true;
    // Cleared once drawing is over: from here offer() may overwrite the snapshot.
    busy = false;
    last_ms = ms;
  }
}
