#pragma once
// One background worker that renders heavy clips (whole tunes) in the order they were asked
// for, so that loading them costs the game's frames nothing. The worker starts with the first
// job and stops at Shutdown; jobs still waiting then are told they were dropped.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class AudioRenderQueue {
 public:
  // A job runs with `true` on the worker, or is called with `false` when dropped unrun.
  using Job = std::function<void(bool run)>;

  // The queue the clips use.
  static AudioRenderQueue& Main();

  AudioRenderQueue() = default;
  ~AudioRenderQueue();
  AudioRenderQueue(const AudioRenderQueue&) = delete;
  AudioRenderQueue& operator=(const AudioRenderQueue&) = delete;

  void Submit(Job job);
  // Lets the job under way finish, drops the others and joins the worker. A later Submit
  // starts a new one.
  void Shutdown();

 private:
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _jobs;
  std::thread _worker;
  bool _stopping = false;

  void Work();
};

}  // namespace engine
