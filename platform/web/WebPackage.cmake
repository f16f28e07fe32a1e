# Links the web build's executable into the page's files: <target>.js, .wasm
# and .data (the content folder, fonts included, as /content), with the data
# folder in IndexedDB and the page hooks of web/shell/.

# SDL's Web Audio driver calls two functions of the runtime that nothing else
# pulls in. They go in by a file: the linker's "$" names do not survive the
# generator's quoting.
set(QUOBBLE_WEB_AUDIO_FUNCTIONS ${CMAKE_BINARY_DIR}/web_audio_functions.json)
file(WRITE ${QUOBBLE_WEB_AUDIO_FUNCTIONS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# Where the package holds the build's digest of the art (ArtDigest.cmake):
# the key of the atlas the page keeps in its storage.
set(QUOBBLE_WEB_ART_DIGEST /art.digest)

function(quobble_web_package target)
  set(shell ${PROJECT_SOURCE_DIR}/platform/web/shell)
  # The digest is made again whenever an art file changes, is added or goes;
  # the package is then made again with it.
  set(content ${PROJECT_SOURCE_DIR}/content)
  file(GLOB art_files CONFIGURE_DEPENDS ${content}/Art/*.json ${content}/Art/Sprites/*.json)
  set(digest ${CMAKE_CURRENT_BINARY_DIR}/art.digest)
  set(digest_script ${PROJECT_SOURCE_DIR}/platform/web/ArtDigest.cmake)
  add_custom_command(OUTPUT ${digest}
    COMMAND ${CMAKE_COMMAND} -DCONTENT=${content} -DOUT=${digest} -P ${digest_script}
    DEPENDS ${art_files} ${digest_script}
    COMMENT "Taking the digest of the art"
    VERBATIM)
  add_custom_target(${target}_art_digest DEPENDS ${digest})
  add_dependencies(${target} ${target}_art_digest)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    # The renderer draws with WebGL 2's core alone: the context need not turn
    # on every extension the browser has (some 40 ms of a start at a phone's speed).
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${QUOBBLE_WEB_AUDIO_FUNCTIONS}
    -lidbfs.js
    "SHELL:--pre-js ${shell}/quobble-pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${digest}@${QUOBBLE_WEB_ART_DIGEST}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell}/quobble-pre.js ${digest})
endfunction()
