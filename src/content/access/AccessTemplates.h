#pragma once
// The accessibility screen ("Prefabs/Access") and the caption line ("Prefabs/Caption").
namespace tw {
class Catalog;
}

namespace tw::content {

inline constexpr int kCaptionSortOrder = 900;  // over every screen, under the fader

void registerAccessTemplates(Catalog& catalog);

}  // namespace tw::content
