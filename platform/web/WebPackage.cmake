# Links the web build's executable into the page's files: <target>.js, .wasm
# and .data (the content folder, fonts included, as /content), with the data
# folder in IndexedDB and the page hooks of web/shell/.

# SDL's Web Audio driver calls two functions of the runtime that nothing else
# pulls in. They go in by a file: the linker's "$" names do not survive the
# generator's quoting.
set(QUOBBLE_WEB_AUDIO_FUNCTIONS ${CMAKE_BINARY_DIR}/web_audio_functions.json)
file(WRITE ${QUOBBLE_WEB_AUDIO_FUNCTIONS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

function(quobble_web_package target)
  set(shell ${PROJECT_SOURCE_DIR}/platform/web/shell)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${QUOBBLE_WEB_AUDIO_FUNCTIONS}
    -lidbfs.js
    "SHELL:--pre-js ${shell}/quobble-pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell}/quobble-pre.js)
endfunction()
