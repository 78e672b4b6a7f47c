#pragma once
// A name-keyed cache of things drawn by code (meshes, icon textures): each is made on its
// first request, unknown names get one shared fallback and one log line per name. Also the
// lookups both catalogues share.
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace tw {

template <class Ptr>
class NamedCache {
 public:
  // `make` returns null for a name it does not know; `makeFallback` is called at most once.
  Ptr get(std::string_view name, const std::function<Ptr(std::string_view)>& make,
          const std::function<Ptr()>& makeFallback, std::string_view kind) {
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (Ptr made = make(name)) return cache_.emplace(std::string(name), made).first->second;
    if (reported_.emplace(name).second)
      log::warn("Unknown {} \"{}\": showing the fallback", kind, name);
    if (!fallback_) fallback_ = makeFallback();
    return fallback_;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, Ptr, std::less<>> cache_;
  std::set<std::string, std::less<>> reported_;
  Ptr fallback_;
};

// Lookups in a catalogue: a list of entries that each carry a `name`.
template <class Entry>
const Entry* findByName(const std::vector<Entry>& list, std::string_view name) {
  for (const Entry& e : list)
    if (e.name == name) return &e;
  return nullptr;
}

template <class Entry>
std::vector<std::string> namesOf(const std::vector<Entry>& list) {
  std::vector<std::string> out;
  out.reserve(list.size());
  for (const Entry& e : list) out.emplace_back(e.name);
  return out;
}

}  // namespace tw
