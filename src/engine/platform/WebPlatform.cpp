#include "engine/platform/WebPlatform.h"

// The desktop build compiles every file of the folder; this one is the page's alone.
#ifdef __EMSCRIPTEN__

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace tw {
namespace {

constexpr const char* kCanvas = "#canvas";
// Pixels per CSS pixel at most: a phone's 3x screen would triple the fill for little to see.
constexpr double kMaxPixelRatio = 2.0;
// A frame due within this much of the browser's callback is drawn in it: the callbacks come on
// the display's beat, which never lines up exactly with the game's.
constexpr double kCapSlackMs = 2.0;

WebPlatform* gPlatform = nullptr;

// Canvas coordinates of a point in the page's viewport.
EM_JS(void, tw_web_canvas_origin, (double* x, double* y), {
  const canvas = document.getElementById("canvas");
  const r = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0};
  HEAPF64[x >> 3] = r.left;
  HEAPF64[y >> 3] = r.top;
});

// The shell (web/pre.js) owns the store's folder: it copies what changed to IndexedDB.
EM_JS(void, tw_web_persist, (), {
  if (Module["twPersist"]) Module["twPersist"]();
});

EM_JS(void, tw_web_stopped, (), {
  // The game has ended: the back gesture is the browser's again, and leaves the page.
  if (Module.twBackTrap) {
    window.removeEventListener("popstate", Module.twBackTrap);
    Module.twBackTrap = null;
    history.back();
  }
  if (Module["twStopped"]) Module["twStopped"]();
});

EM_JS(void, tw_web_watch_back, (), {
  // One extra entry in the tab's history: the back gesture pops it, the game hears its back
  // key, and the entry goes back so the next gesture is the game's too. The entry the page
  // opened on is made this document's own first: after a reload it is the last document's
  // extra entry, and going back to that would load the page again instead.
  history.replaceState({tidewrightBase : 1}, "");
  history.pushState({tidewright : 1}, "");
  Module.twBackTrap = function() {
    history.pushState({tidewright : 1}, "");
    Module["_tw_web_back"]();
  };
  window.addEventListener("popstate", Module.twBackTrap);
});

EM_JS(void, tw_web_open_url, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });

EM_JS(void, tw_web_copy, (const char* text), {
  if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function(){});
});

EM_JS(void, tw_web_keep_awake, (int on), {
  if (!navigator.wakeLock) return;
  if (on) {
    navigator.wakeLock.request("screen")
        .then(function(l) { Module.twWakeLock = l; })
        .catch(function(){});
  } else if (Module.twWakeLock) {
    Module.twWakeLock.release();
    Module.twWakeLock = null;
  }
});

glm::vec2 onCanvas(long clientX, long clientY) {
  double x = 0, y = 0;
  tw_web_canvas_origin(&x, &y);
  return {static_cast<float>(clientX - x), static_cast<float>(clientY - y)};
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  WebInput& in = gPlatform->input();
  const glm::vec2 at = onCanvas(e->clientX, e->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) in.mouseDown(e->button, at);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) in.mouseUp(e->button, at);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) in.mouseMove(at);
  return EM_FALSE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  std::array<WebInput::Touch, 32> changed{};
  size_t n = 0;
  for (int i = 0; i < e->numTouches && n < changed.size(); ++i)
    if (e->touches[i].isChanged)
      changed[n++] = {e->touches[i].identifier,
                      onCanvas(e->touches[i].clientX, e->touches[i].clientY)};
  const std::span<const WebInput::Touch> touches(changed.data(), n);
  WebInput& in = gPlatform->input();
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) in.touchStart(touches);
  if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) in.touchMove(touches);
  if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
    in.touchEnd(touches);
  // Handled: the browser neither scrolls nor zooms the page, nor echoes the touch as a mouse.
  return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  const std::string_view code(e->code);
  // Full screen may only be asked for inside the key's own event.
  if (down && !e->repeat && code == "F11") gPlatform->toggleFullscreen();
  return gPlatform->input().key(code, down, e->repeat) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (e->hidden) gPlatform->pageHidden();
  return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
  gPlatform->input().focusLost();
  return EM_FALSE;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tw_web_back() {
  if (gPlatform) gPlatform->input().back();
}

// The game's state as JSON, for the page's test driver; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_web_state() {
  static std::string state;
  state = gPlatform ? gPlatform->readState() : std::string("{}");
  return state.c_str();
}

std::unique_ptr<WebPlatform> WebPlatform::create(const DesktopOptions& options) {
  if (gPlatform) {
    log::error("the page already has a game");
    return nullptr;
  }
  std::unique_ptr<WebPlatform> p(new WebPlatform());
  p->targetFrameRate_ = options.targetFrameRate;
  if (!p->open()) return nullptr;
  return p;
}

bool WebPlatform::open() {
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.majorVersion = 2;
  a.minorVersion = 0;
  a.alpha = EM_FALSE;
  a.depth = EM_TRUE;
  a.stencil = EM_TRUE;
  a.antialias = EM_FALSE;
  a.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  context_ = static_cast<intptr_t>(emscripten_webgl_create_context(kCanvas, &a));
  if (context_ <= 0) {
    log::error("the page cannot make a WebGL 2 context (error {})", context_);
    return false;
  }
  emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
  gPlatform = this;
  fitCanvas();

  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
  // Up and move on the whole window: a swipe that leaves the canvas still ends.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onBlur);
  tw_web_watch_back();
  created_ = emscripten_get_now();
  log::info("GL: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

WebPlatform::~WebPlatform() {
  if (gPlatform != this) return;
  emscripten_html5_remove_all_event_listeners();
  emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
  gPlatform = nullptr;
}

bool WebPlatform::fitCanvas() {
  double w = 0, h = 0;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
  const glm::ivec2 css{std::max(1, static_cast<int>(std::lround(w))),
                       std::max(1, static_cast<int>(std::lround(h)))};
  const glm::ivec2 pixels{std::max(1, static_cast<int>(std::lround(w * ratio))),
                          std::max(1, static_cast<int>(std::lround(h * ratio)))};
  if (css == cssSize_ && pixels == pixelSize_) return false;
  const bool first = cssSize_ == glm::ivec2(0);
  cssSize_ = css;
  pixelSize_ = pixels;
  emscripten_set_canvas_element_size(kCanvas, pixels.x, pixels.y);
  return !first;
}

void WebPlatform::pollEvents(std::vector<InputEvent>& out) {
  if (fitCanvas()) input_.resize(cssSize_);
  input_.take(out);
  pumpServices((emscripten_get_now() - created_) / 1000.0);
}

float WebPlatform::frameDelta() {
  const double now = emscripten_get_now();
  const double dt = lastDelta_ > 0 ? (now - lastDelta_) / 1000.0
                                   : 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : 60);
  lastDelta_ = now;
  return static_cast<float>(dt);
}

void WebPlatform::swapBuffers() {
  // The browser shows the canvas when the callback returns; here the frame's saves leave for
  // IndexedDB, so a closed tab keeps them.
  tw_web_persist();
}

void WebPlatform::tick(void* self) {
  auto* p = static_cast<WebPlatform*>(self);
  // The browser calls on every refresh (60, 90, 120 a second); the game keeps its own rate.
  const double now = emscripten_get_now();
  if (p->targetFrameRate_ > 0 && p->lastFrame_ > 0 &&
      now - p->lastFrame_ < 1000.0 / p->targetFrameRate_ - kCapSlackMs)
    return;
  p->lastFrame_ = now;
  if (p->frame_()) return;
  emscripten_cancel_main_loop();
  p->frame_ = nullptr;
  tw_web_persist();
  tw_web_stopped();
}

void WebPlatform::runFrames(std::function<bool()> frame) {
  frame_ = std::move(frame);
  // Never returns: the caller's frame stays as it is while the browser calls tick.
  emscripten_set_main_loop_arg(&WebPlatform::tick, this, 0, EM_TRUE);
}

bool WebPlatform::isFullscreen() const {
  EmscriptenFullscreenChangeEvent s{};
  return emscripten_get_fullscreen_status(&s) == EMSCRIPTEN_RESULT_SUCCESS && s.isFullscreen;
}

void WebPlatform::setFullscreen(bool fullscreen) {
  if (fullscreen == isFullscreen()) return;
  if (!fullscreen) {
    emscripten_exit_fullscreen();
    return;
  }
  // The page's own layout keeps the portrait frame; the browser only takes its chrome away.
  // Outside a player's event the request waits for the next one.
  const EMSCRIPTEN_RESULT r = emscripten_request_fullscreen("#game", EM_TRUE);
  if (r != EMSCRIPTEN_RESULT_SUCCESS && r != EMSCRIPTEN_RESULT_DEFERRED)
    log::warn("the browser refused full screen (error {})", r);
}

void WebPlatform::toggleFullscreen() {
  setFullscreen(!isFullscreen());
}

void WebPlatform::pageHidden() {
  input_.focusLost();
  tw_web_persist();
}

void WebPlatform::setClipboardText(std::string_view text) {
  Platform::setClipboardText(text);
  tw_web_copy(std::string(text).c_str());
}

bool WebPlatform::launchUrl(const std::string& url) {
  tw_web_open_url(url.c_str());
  return true;
}

void WebPlatform::applyScreenSleep(ScreenSleep mode) {
  tw_web_keep_awake(mode == ScreenSleep::Never ? 1 : 0);
}

}  // namespace tw

#endif  // __EMSCRIPTEN__
