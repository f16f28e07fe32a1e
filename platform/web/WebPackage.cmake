# Links the web build's executable into the page's files: <target>.js, .wasm
# and .data (the content folder, fonts included, as /content), with the data
# folder in IndexedDB and the page hooks of web/shell/.

function(quobble_web_package target)
  set(shell ${PROJECT_SOURCE_DIR}/platform/web/shell)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall
    -lidbfs.js
    "SHELL:--pre-js ${shell}/quobble-pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell}/quobble-pre.js)
endfunction()
