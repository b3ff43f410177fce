// The running thread's CPU time, so that figures taken on a loaded machine
// do not count the time other processes had the core.
#pragma once

#include <chrono>

#ifndef _WIN32
#include <ctime>
#endif

inline double thread_cpu_seconds() {
#ifdef _WIN32
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#else
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
#endif
}
