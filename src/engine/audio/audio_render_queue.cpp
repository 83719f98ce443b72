/*
 * Runs jobs one at a time on a thread that Submit starts when none exists, with the mutex guarding
 * the job list and the stop flag.
 */
#include "engine/audio/audio_render_queue.h"

namespace engine {

AudioRenderQueue& AudioRenderQueue::Main() {
  static AudioRenderQueue queue;
  return queue;
}

AudioRenderQueue::~AudioRenderQueue() { Shutdown(); }

void AudioRenderQueue::Submit(Job job) {
  std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  if (!_worker.joinable()) {
    _stopping = false;
    _worker = std::thread([this] { Work(); });
  }
  _wake.notify_one();
}

void AudioRenderQueue::Shutdown() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    dropped.swap(_jobs);
  }
  _wake.notify_one();
  if (_worker.joinable()) _worker.join();
  // Called off the lock and after the join, when the worker's last job has finished.
  for (Job& job : dropped) job(false);
}

void AudioRenderQueue::Work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    if (_stopping) return;
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    // Unlocked, so Submit need not wait for a long render.
    job(true);
    job = nullptr;  // what the job holds goes with it, off the lock
    lock.lock();
  }
}

}  // namespace engine
