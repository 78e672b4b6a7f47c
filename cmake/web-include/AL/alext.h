#pragma once
// The browser build's OpenAL extensions: emscripten's OpenAL ships al.h and alc.h only, yet
// plays 32-bit float buffers (AL_EXT_float32) with the extension's own values.
#include <AL/al.h>
#include <AL/alc.h>

#ifndef AL_FORMAT_MONO_FLOAT32
#define AL_FORMAT_MONO_FLOAT32 0x10010
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#endif
