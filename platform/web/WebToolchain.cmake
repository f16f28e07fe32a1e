# Settings of the WebAssembly build (emscripten), included by the top-level
# CMakeLists before any target. The libraries come from the prefixes that
# scripts/web-libs builds, given as QUOBBLE_WEB_PREFIXES (a CMake list).

set(QUOBBLE_WEB_PREFIXES "" CACHE STRING "Install prefixes of the WebAssembly libraries")
set(ENV{PKG_CONFIG_LIBDIR} "")
foreach(prefix IN LISTS QUOBBLE_WEB_PREFIXES)
  set(ENV{PKG_CONFIG_LIBDIR} "$ENV{PKG_CONFIG_LIBDIR}:${prefix}/lib/pkgconfig")
endforeach()
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${QUOBBLE_WEB_PREFIXES})

# Exceptions: the save and language loaders catch the JSON parser's errors.
# They are WebAssembly's own: with the emulated ones every call that might
# throw went out to a JavaScript trampoline and back, a good part of a
# phone's start-up (browsers have them where they have tail calls, below).
target_compile_options(quobble_options INTERFACE -fwasm-exceptions
  # The web toolchain's libc++ keeps coroutines in std::experimental, which
  # platform/Coroutine.h maps; clang 14 warns about that spelling.
  -Wno-deprecated-experimental-coroutine
  # EM_ASM names its arguments $0, $1, …
  -Wno-dollar-in-identifier-extension)
target_link_options(quobble_options INTERFACE -fwasm-exceptions)
# A routine that awaits another resumes it by a tail call (symmetric
# transfer), which WebAssembly has as its tail-call feature.
target_compile_options(quobble_options INTERFACE -mtail-call)
target_link_options(quobble_options INTERFACE -mtail-call)

# nlohmann-json is header-only: its headers are copied out of the host's
# include folder so that no other host header reaches the web compiler.
set(QUOBBLE_WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(COPY /usr/include/nlohmann DESTINATION ${QUOBBLE_WEB_HOST_HEADERS})
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${QUOBBLE_WEB_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
