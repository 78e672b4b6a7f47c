#pragma once
// The player's two volumes as the sound controller reads them: the session's static sound and
// music values (0..1, 1 at first). They are reached through here so the controller has one
// place to read them from.
namespace tw {

struct SessionVolumes {
  static float& soundValue();
  static float& musicValue();
};

}  // namespace tw
