#include "engine/core/Handlers.h"

namespace tw {

const HandlerTable::Call* HandlerTable::find(std::string_view name) const {
  // Later entries win, so a derived class can replace a base handler of the same name.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->first == name) return &it->second;
  return nullptr;
}

float HandlerTable::asFloat(const MessageArg& a) {
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* f = std::get_if<float>(&a)) return *f;
  return 0.0f;
}

std::string HandlerTable::asString(const MessageArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
  return {};
}

}  // namespace tw
