/*
 * Gives each object a slot in a shared table and turns a handle back into a pointer. Constructors
 * acquire a slot, the destructor releases it for reuse, and lookup returns null when the handle's
 * generation no longer matches.
 */
#include "engine/core/Object.h"

#include <vector>

namespace tw {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays null
  std::vector<uint32_t> free;

  Handle acquire(Object* o) {
    uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].object = o;
    return Handle{index, slots[index].generation};
  }

  void release(Handle h) {
    TW_ASSERT(h.index < slots.size() && slots[h.index].generation == h.generation,
              "an object destroyed twice: its handle is already released");
    slots[h.index].object = nullptr;
    // A slot released at generation 1 is reused at 2, so an old handle {5, 1} cannot reach the new
    // occupant of slot 5.
    ++slots[h.index].generation;
    free.push_back(h.index);
  }
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

Object::Object() : handle_(table().acquire(this)) {}
Object::Object(const Object&) : handle_(table().acquire(this)) {}
// Assignment leaves the handle alone, since it names this object's own slot.
Object& Object::operator=(const Object&) {
  return *this;
}
Object::~Object() {
  table().release(handle_);
}

Object* Object::lookup(Handle h) {
  const Table& t = table();
  if (h.index == 0 || h.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace tw
