#pragma once
// Timed sequences as C++20 coroutines. A component starts one with startCoroutine(Sequence());
// inside it, `co_await wait(s)` waits in game time (frozen by a time scale of 0),
// `co_await waitRealtime(s)` in real time, `co_await nextFrame()` and `co_await endOfFrame()`
// as their names say, and `co_await Other()` runs another sequence to its end.
// The scheduler owns every running sequence and resumes it from one point in the frame; a
// sequence never outlives its component and stops when its object is deactivated.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace tw {

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame };

struct CoroutineState {
  std::coroutine_handle<> root;
  std::coroutine_handle<> current;  // innermost sequence to resume
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;      // for time waits
  int64_t wakeFrame = 0;  // for frame waits
  double startedAt = 0;   // clock value when the wait began
};

class Task {
 public:
  struct promise_type {
    CoroutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          p.state->current = p.continuation;
          return p.continuation;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a Task runs it as a child of the awaiting sequence.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    handle_.promise().state = parent.promise().state;
    handle_.promise().continuation = parent;
    parent.promise().state->current = handle_;
    return handle_;
  }
  void await_resume() const noexcept {}

  // Hands the coroutine frame to the scheduler.
  std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

 private:
  std::coroutine_handle<promise_type> handle_;
};

// Awaitables. The scheduler fills in the wake time when the sequence suspends.
struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const noexcept {
    CoroutineState* s = h.promise().state;
    s->current = h;
    s->wait = kind;
    s->wakeAt = seconds;  // relative; the scheduler turns it into an absolute time
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) {
  return {WaitKind::GameTime, seconds};
}
inline WaitAwaiter waitRealtime(float seconds) {
  return {WaitKind::RealTime, seconds};
}
inline WaitAwaiter nextFrame() {
  return {WaitKind::NextFrame, 0};
}
inline WaitAwaiter endOfFrame() {
  return {WaitKind::EndOfFrame, 0};
}

}  // namespace tw
