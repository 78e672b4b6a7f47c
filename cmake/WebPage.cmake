# Run at the end of the browser build's configure (cmake/Web.cmake defers it here), when the
# layers and the executable exist: the SDL files leave the engine, the executable becomes
# tidewright.js + .wasm + .data, and the page's own files are copied beside it.

get_target_property(tw_web_engine_sources tw_engine SOURCES)
list(FILTER tw_web_engine_sources EXCLUDE REGEX "/engine/platform/(Sdl[^/]*|DesktopPlatform|OffscreenPlatform)\\.cpp$")
set_property(TARGET tw_engine PROPERTY SOURCES ${tw_web_engine_sources})

# The page's assets live at /assets in its file system; the store at /data, in IndexedDB.
target_link_options(tidewright PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
  --pre-js ${TW_WEB_DIR}/pre.js
  --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets)
set_property(TARGET tidewright APPEND PROPERTY LINK_DEPENDS ${TW_WEB_DIR}/pre.js)
# The data file is rebuilt with the assets: glob them so a changed bank relinks.
file(GLOB_RECURSE tw_web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET tidewright APPEND PROPERTY LINK_DEPENDS ${tw_web_assets})

set(tw_web_page_files index.html manifest.webmanifest icons/icon-192.png icons/icon-512.png)
set(tw_web_outputs)
foreach(f ${tw_web_page_files})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${TW_WEB_DIR}/${f} ${CMAKE_BINARY_DIR}/${f}
    DEPENDS ${TW_WEB_DIR}/${f} VERBATIM)
  list(APPEND tw_web_outputs ${CMAKE_BINARY_DIR}/${f})
endforeach()
# The service worker's cache is named after the build, so a new build replaces an old one.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DIN=${TW_WEB_DIR}/sw.js -DOUT=${CMAKE_BINARY_DIR}/sw.js
          -DDIR=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  DEPENDS tidewright ${TW_WEB_DIR}/sw.js ${tw_web_outputs} ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  VERBATIM)
add_custom_target(tw_web_page ALL DEPENDS ${tw_web_outputs} ${CMAKE_BINARY_DIR}/sw.js)
