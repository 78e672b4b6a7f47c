#pragma once
// "Main GamePlay": the endless run through forest river, mountains, cave and open sea.

namespace tw {
class Catalog;
namespace content {

inline constexpr const char* kRunScene = "Main GamePlay";

void registerRunScene(Catalog& catalog);

}  // namespace content
}  // namespace tw
