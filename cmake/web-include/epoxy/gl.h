#pragma once
// The browser build's GL: WebGL 2 is OpenGL ES 3.0, and emscripten binds its entry points
// directly, so the loader the desktop goes through has nothing to do there. The renderer keeps
// one include for both.
#include <GLES3/gl3.h>
