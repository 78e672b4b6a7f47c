#pragma once
// Weak handles. Every GameObject and Component owns a slot in one process-wide table; a Ref
// remembers the slot and its generation. Once the object is destroyed the slot's generation
// moves on, so every Ref to it reads absent from then on, even after the slot is reused.
// The table is process-wide (not per world) so that static `instance` references stay safe
// to test even after the world that held their object is gone.
#include <cstdint>
#include <type_traits>

#include "engine/core/Assert.h"

namespace tw {

struct Handle {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;
  friend bool operator==(Handle, Handle) = default;
};

class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&);
  virtual ~Object();

  Handle handle() const { return handle_; }

  static Object* lookup(Handle h);

 private:
  Handle handle_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}
  Ref(T& object) : handle_(object.handle()) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(other.handle()) {}

  // The object, or nullptr once it has been destroyed.
  T* get() const { return static_cast<T*>(Object::lookup(handle_)); }
  // Reaching through an absent Ref is a bug at the caller: test it (or use get()) first.
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    TW_ASSERT(object, "dereferencing an absent Ref");
    return *object;
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { handle_ = {}; }
  Handle handle() const { return handle_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  Handle handle_;
};

}  // namespace tw
