# The engine layer of the WebAssembly build: the plain engine without ICU (the
# culture asks the browser), text layout, the UI toolkit, and the window, GL and PNG backends
# on the libraries built for the web, with the browser's storage and audio
# context. The SDL audio device builds with the other SDL backends, against the
# SDL built for the web.

file(GLOB_RECURSE platform_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
list(FILTER platform_sources EXCLUDE REGEX "/platform/(render/gl|render/png|text|sdl|ui|audio/sdl|icu|web)/")
file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp)
add_library(platform STATIC ${platform_sources} ${web_sources})
find_path(BOX2D_INCLUDE_DIR box2d/box2d.h REQUIRED)
find_library(BOX2D_LIBRARY box2d REQUIRED)
target_include_directories(platform SYSTEM PUBLIC ${BOX2D_INCLUDE_DIR})
target_link_libraries(platform PUBLIC quobble_options nlohmann_json::nlohmann_json ${BOX2D_LIBRARY})

file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/text/*.cpp)
pkg_check_modules(QUOBBLE_TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz zlib)
add_library(platform_text STATIC ${text_sources})
target_link_libraries(platform_text PUBLIC platform PkgConfig::QUOBBLE_TEXT)
# No ICU on the web: the bidi and line-break calls come from web/unicode/.
target_include_directories(platform_text SYSTEM PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/web)

file(GLOB_RECURSE ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
add_library(platform_ui STATIC ${ui_sources})
target_link_libraries(platform_ui PUBLIC platform platform_text)

file(GLOB_RECURSE gfx_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/gl/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/render/png/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sdl/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/audio/sdl/*.cpp)
pkg_check_modules(QUOBBLE_GFX REQUIRED IMPORTED_TARGET sdl2 libpng zlib)
add_library(platform_gfx STATIC ${gfx_sources})
target_link_libraries(platform_gfx PUBLIC platform platform_text platform_ui PkgConfig::QUOBBLE_GFX)
# WebGL 2 is OpenGL ES 3.0.
target_link_options(platform_gfx PUBLIC -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The page's icons, baked from the game's vector art under node.
add_executable(web_icons ${PROJECT_SOURCE_DIR}/tools/web_icons.cpp)
target_link_libraries(web_icons PRIVATE platform_gfx)
# Compiled at once from the file: newer node has a fetch that cannot read files.
target_link_options(web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sWASM_ASYNC_COMPILATION=0)
