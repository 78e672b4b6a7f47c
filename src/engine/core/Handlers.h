#pragma once
// Handlers called by name. A component class lists the member functions that can be reached by
// name ("Dead", "ApplyDamage", "UpdateHealth", ...) in one small table; sendMessage and the
// delayed calls look names up there. A component without the name simply ignores the call.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw {

class Component;

using MessageArg = std::variant<std::monostate, int, float, std::string>;

class HandlerTable {
 public:
  using Call = std::function<void(Component&, const MessageArg&)>;

  template <class T>
  struct Entry {
    std::string_view name;
    Call call;
    Entry(std::string_view n, void (T::*m)())
        : name(n), call([m](Component& c, const MessageArg&) { (static_cast<T&>(c).*m)(); }) {}
    Entry(std::string_view n, void (T::*m)(float))
        : name(n),
          call([m](Component& c, const MessageArg& a) { (static_cast<T&>(c).*m)(asFloat(a)); }) {}
    Entry(std::string_view n, void (T::*m)(int))
        : name(n), call([m](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*m)(static_cast<int>(asFloat(a)));
          }) {}
    Entry(std::string_view n, void (T::*m)(const std::string&))
        : name(n),
          call([m](Component& c, const MessageArg& a) { (static_cast<T&>(c).*m)(asString(a)); }) {}
  };

  template <class T>
  static HandlerTable of(std::initializer_list<Entry<T>> entries,
                         const HandlerTable* base = nullptr) {
    HandlerTable t;
    if (base) t.entries_ = base->entries_;
    for (const auto& e : entries) t.entries_.push_back({e.name, e.call});
    return t;
  }

  const Call* find(std::string_view name) const;

  static float asFloat(const MessageArg& a);
  static std::string asString(const MessageArg& a);

 private:
  std::vector<std::pair<std::string_view, Call>> entries_;
};

}  // namespace tw
