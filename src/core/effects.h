#pragma once
// Screen-wide effects that run on their own task runner, such as the full-screen quad fade.
#include "toolkit/task.h"
#include "toolkit/task_runner.h"

// Fades the full-screen quad's blend from `from` to `to` over `duration` seconds.
class Task_FadeScreenQuad : public Zuvo::ITask {
 public:
  void Setup(float duration_, float from_, float to_) {
    duration = duration_;
    from = from_;
    to = to_;
  }
  void Run() override { time = 0; }
  bool Update(float dt) override;
  void Cleanup() override {}

  float duration = 0;
  float time = 0;
  float from = 0;
  float to = 0;
};

class Effects {
 public:
  // A new fade always replaces the one running.
  static void FadeScreen(float duration, float from, float to);
  static void Update(float dt);
  static void Reset();

 private:
  static Zuvo::TaskRunner& Runner();
  static Task_FadeScreenQuad& FadeTask();
};
