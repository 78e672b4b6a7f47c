# The browser build (scripts/web.sh, through emcmake): the same four layers compiled to
# WebAssembly. Debian's emscripten brings its own GL (WebGL 2), OpenAL and file system but no
# SDL2 port offline, so the window is emscripten's HTML5 API (engine/platform/Web*) and the
# desktop's SDL files stay out. The libraries that are headers only are taken from the system's
# include folder one folder at a time: the folder itself holds glibc's headers, which must never
# shadow emscripten's libc.
#
# This file defines the targets the desktop gets from find_package, under the same names, so the
# layers link the same way in both builds; at the end of the configure it shapes the executable
# into a page (cmake/WebPage.cmake).

set(TW_TESTS OFF CACHE BOOL "" FORCE)
set(TW_BENCH OFF CACHE BOOL "" FORCE)
set(TW_FUZZ OFF CACHE BOOL "" FORCE)

set(TW_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(TW_WEB_SQLITE_DIR ${TW_WEB_DIR}/node_modules/better-sqlite3/deps/sqlite3)
if(NOT EXISTS ${TW_WEB_SQLITE_DIR}/sqlite3.c)
  message(FATAL_ERROR "SQLite's amalgamation is missing: run 'npm ci --ignore-scripts' in web/ "
                      "(scripts/web.sh does)")
endif()

# Exceptions stay on: a malformed data file or a bad command line is reported through them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Timed sequences hand over from one coroutine to the next by a tail call; browsers have run
# WebAssembly's tail calls since 2023. This emscripten's coroutine header is the experimental
# one (cmake/web-include/coroutine), which its clang accepts with a warning.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)

set(TW_WEB_HEADERS ${CMAKE_CURRENT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${TW_WEB_HEADERS})
foreach(folder glm nlohmann spdlog fmt CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${TW_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()

function(tw_web_interface name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARGN)
    target_include_directories(${name} SYSTEM INTERFACE ${ARGN})
  endif()
endfunction()

tw_web_interface(SDL2::SDL2)
tw_web_interface(Threads::Threads)
tw_web_interface(PkgConfig::EPOXY ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-include)
tw_web_interface(OpenAL::OpenAL)
target_link_libraries(OpenAL::OpenAL INTERFACE openal)
tw_web_interface(glm::glm ${TW_WEB_HEADERS})
tw_web_interface(nlohmann_json::nlohmann_json ${TW_WEB_HEADERS})
tw_web_interface(CLI11::CLI11 ${TW_WEB_HEADERS})
tw_web_interface(fmt::fmt ${TW_WEB_HEADERS})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
tw_web_interface(spdlog::spdlog ${TW_WEB_HEADERS})
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)

# One thread, no extensions: the page has no threads to share the store with and no library
# to load.
add_library(tw_sqlite STATIC ${TW_WEB_SQLITE_DIR}/sqlite3.c)
target_include_directories(tw_sqlite SYSTEM PUBLIC ${TW_WEB_SQLITE_DIR})
target_compile_definitions(tw_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                                             SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0)
# Not our code: its warnings are upstream's to fix.
target_compile_options(tw_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS tw_sqlite)

cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL include
               ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake)
