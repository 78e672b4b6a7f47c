/*
 * Runs coroutine sequences and named delayed calls on behalf of components. start runs a sequence
 * to its first wait, armWait turns that wait into a deadline, and resumeSequences continues it
 * once ready agrees; delayed calls sit in their own list, walked by runDelayedCalls. Cancelling
 * marks an entry, and sweep erases marked entries only when no pass is walking the lists, so
 * handlers may add or cancel work during a pass.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tw {
namespace {
// Sums of float frame times drift by far less than this; it keeps "due at T" from slipping a
// frame late because 30 steps of 1/60 added up to 0.49999999.
constexpr double kEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
  for (auto& s : sequences_)
    if (s->state.root) s->state.root.destroy();
}

SequenceId Scheduler::start(Component& owner, Task task, const Time& time) {
  auto handle = task.release();
  // 0 means nothing was started; real ids begin at 1.
  if (!handle) return 0;
  auto seq = std::make_unique<Sequence>();
  seq->id = nextId_++;
  seq->owner = Ref<Component>(&owner);
  seq->state.root = handle;
  seq->state.current = handle;
  // The promise keeps a raw pointer to this state. Holding each Sequence by unique_ptr keeps that
  // address valid when the vector grows.
  handle.promise().state = &seq->state;
  Sequence& s = *seq;
  SequenceId id = s.id;
  sequences_.push_back(std::move(seq));
  // Like a sequence started by hand, it runs at once up to its first wait.
  resume(s, time);
  // A sequence that finished without waiting is removed here, so s may be gone; that is why the id
  // was copied first.
  sweep();
  return id;
}

// A running coroutine cannot be destroyed from inside itself, so it is only marked, and resume
// destroys it when control comes back.
void Scheduler::cancel(Sequence& s) {
  s.cancelled = true;
  if (!s.running && s.state.root) {
    s.state.root.destroy();
    s.state.root = {};
  }
}

void Scheduler::stop(SequenceId id) {
  for (auto& s : sequences_)
    if (s->id == id) cancel(*s);
  sweep();
}

void Scheduler::stopAll(const Component& owner) {
  for (auto& s : sequences_)
    if (s->owner.get() == &owner) cancel(*s);
  sweep();
}

// Adds the current clock to the requested delay: a wait of 2 begun at game time 10 wakes at 12. It
// must run once per suspension, or the clock would be added twice.
void Scheduler::armWait(Sequence& s, const Time& time) {
  CoroutineState& st = s.state;
  switch (st.wait) {
    case WaitKind::GameTime:
      st.wakeAt += time.time;
      break;
    case WaitKind::RealTime:
      st.wakeAt += time.realtimeSinceStartup;
      break;
    case WaitKind::NextFrame:
      st.wakeFrame = time.frameCount + 1;
      break;
    case WaitKind::EndOfFrame:
      // Due in the current frame: a wait armed during the updates of frame 7 ends in the
      // end-of-frame pass of frame 7.
      st.wakeFrame = time.frameCount;
      break;
    case WaitKind::None:
      break;
  }
}

void Scheduler::resume(Sequence& s, const Time& time) {
  s.running = true;
  // Cleared so that the previous wait is not armed a second time.
  s.state.wait = WaitKind::None;
  s.state.current.resume();
  s.running = false;
  if (s.cancelled || s.state.root.done()) {
    s.cancelled = true;
    s.state.root.destroy();
    s.state.root = {};
    return;
  }
  armWait(s, time);
}

bool Scheduler::ready(const Sequence& s, const Time& time, bool endOfFrame) const {
  const CoroutineState& st = s.state;
  if (endOfFrame) return st.wait == WaitKind::EndOfFrame && st.wakeFrame <= time.frameCount;
  switch (st.wait) {
    case WaitKind::GameTime:
      return time.time + kEpsilon >= st.wakeAt;
    case WaitKind::RealTime:
      return time.realtimeSinceStartup + kEpsilon >= st.wakeAt;
    case WaitKind::NextFrame:
      return time.frameCount >= st.wakeFrame;
    case WaitKind::EndOfFrame:
    case WaitKind::None:
      return false;
  }
  return false;
}

void Scheduler::resumeSequences(const Time& time, bool endOfFrame) {
  ++depth_;
  // The count is fixed up front: a sequence started during the pass has already run to its first
  // wait and is not visited until the next one.
  const size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    Sequence& s = *sequences_[i];
    if (s.cancelled) continue;
    Component* owner = s.owner.get();
    // An inactive owner ends the sequence for good; reactivating it does not bring the sequence
    // back.
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      cancel(s);
      continue;
    }
    if (ready(s, time, endOfFrame)) resume(s, time);
  }
  --depth_;
  sweep();
}

// Erasing during a pass would shift entries under its index loop. A running sequence also stays,
// because resume still uses it after the coroutine returns.
void Scheduler::sweep() {
  if (depth_ > 0) return;
  std::erase_if(sequences_, [](const auto& s) { return s->cancelled && !s->running; });
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void Scheduler::invoke(Component& owner, std::string name, double dueTime, double period) {
  calls_.push_back(Call{Ref<Component>(&owner), std::move(name), dueTime, period});
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view name) {
  for (auto& c : calls_)
    if (c.owner.get() == &owner && c.name == name) c.cancelled = true;
  sweep();
}

void Scheduler::cancelAllInvokes(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner.get() == &owner) c.cancelled = true;
  sweep();
}

bool Scheduler::isInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.owner.get() == &owner && c.name == name;
  });
}

bool Scheduler::isInvoking(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner.get() == &owner; });
}

void Scheduler::runDelayedCalls(const Time& time) {
  ++depth_;
  const size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    // Index, not reference: a handler may schedule more calls and grow the list.
    if (calls_[i].cancelled) continue;
    // A repeating call catches up when a long frame spans several periods, but never spins.
    for (int guard = 0; guard < 1000 && !calls_[i].cancelled; ++guard) {
      if (time.time + kEpsilon < calls_[i].due) break;
      // Only a vanished owner drops the call; unlike a sequence, it still fires while its owner is
      // inactive.
      Component* owner = calls_[i].owner.get();
      if (!owner) {
        calls_[i].cancelled = true;
        break;
      }
      // Rescheduled or retired before the handler runs, so a cancel made by the handler holds. The
      // step is taken from the due time, not the clock: due 1.0 with period 0.5 at time 2.1 fires
      // three times and leaves due at 2.5.
      if (calls_[i].period > 0)
        calls_[i].due += calls_[i].period;
      else
        calls_[i].cancelled = true;
      const std::string name = calls_[i].name;
      const HandlerTable* table = owner->handlers();
      const HandlerTable::Call* fn = table ? table->find(name) : nullptr;
      if (fn)
        (*fn)(*owner, MessageArg{});
      else
        log::warn("delayed call '{}' has no handler on '{}'", name, owner->gameObject().name());
    }
  }
  --depth_;
  sweep();
}

}  // namespace tw
