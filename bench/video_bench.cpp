// Milliseconds per q7v_render call on a busy synthetic frame, at scales 1 to
// 4, on one thread and with the default thread count.
#include "tests/video/video_fixture.h"

#include <chrono>
#include <cstdio>

namespace {

double ms_per_call(const VideoFixture &f, int s, bool one_thread) {
  std::vector<uint32_t> out(size_t(Q7V_W * s) * size_t(Q7V_H * s));
  const q7v_view_t v = f.view();
  auto render = [&] {
    if (one_thread)
      q7v_render_plan(&v, out.data(), s, {1, 1});
    else
      q7v_render(&v, out.data(), s);
  };
  render();  // warm the caches and the thread count
  const int calls = s <= 2 ? 60 : 30;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) render();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - t0;
  return spent.count() / calls;
}

}  // namespace

int main() {
  VideoFixture f;
  video_busy_scene(f, 1);
  q7v_thread_cache_t cache;
  q7v_thread_cache_fill(&cache);
  std::printf("video_bench: ms per q7v_render on a busy frame (%d processors counted)\n",
              cache.cores_n);
  std::printf("scale  1 thread  default (threads)\n");
  for (int s = 1; s <= 4; ++s) {
    const q7v_plan_t plan = q7v_thread_plan(cache.override_n, cache.cores_n, s);
    std::printf("%5d  %8.2f  %7.2f (%d)\n", s, ms_per_call(f, s, true), ms_per_call(f, s, false),
                plan.threads);
  }
  return 0;
}
