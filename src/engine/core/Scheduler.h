#pragma once
// Delayed calls by name and timed sequences, resumed from one point in the frame.
// Cases the frame relies on: a call or wait due at time T fires in the first frame whose clock
// reaches T (never a frame early); work started during the pass waits for the next pass; an
// owner destroyed mid-wait is never resumed; a time scale of 0 freezes game-time waits only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace tw {

class Component;
struct Time;

using SequenceId = uint64_t;

class Scheduler {
 public:
  ~Scheduler();

  SequenceId start(Component& owner, Task task, const Time& time);
  void stop(SequenceId id);
  void stopAll(const Component& owner);

  void invoke(Component& owner, std::string name, double dueTime, double period);
  void cancelInvoke(const Component& owner, std::string_view name);
  void cancelAllInvokes(const Component& owner);
  bool isInvoking(const Component& owner, std::string_view name) const;
  bool isInvoking(const Component& owner) const;

  void runDelayedCalls(const Time& time);
  // Resumes the sequences whose wait is over. endOfFrame selects the end-of-frame waiters.
  void resumeSequences(const Time& time, bool endOfFrame);

  size_t sequenceCount() const { return sequences_.size(); }
  size_t invokeCount() const { return calls_.size(); }

 private:
  struct Sequence {
    SequenceId id;
    Ref<Component> owner;
    CoroutineState state;
    bool running = false;
    bool cancelled = false;
  };
  struct Call {
    Ref<Component> owner;
    std::string name;
    double due;
    double period;  // <= 0: once
    bool cancelled = false;
  };

  void resume(Sequence& s, const Time& time);
  void armWait(Sequence& s, const Time& time);
  bool ready(const Sequence& s, const Time& time, bool endOfFrame) const;
  void cancel(Sequence& s);
  void sweep();

  std::vector<std::unique_ptr<Sequence>> sequences_;
  std::vector<Call> calls_;
  SequenceId nextId_ = 1;
  int depth_ = 0;  // > 0 while a pass walks the lists
};

}  // namespace tw
