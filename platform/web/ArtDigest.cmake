# Writes the digest of the art the sprite atlas is baked from into OUT, one
# line of 64 hex digits: a SHA-256 of the names and contents of CONTENT's
# Art/palette.json, Art/atlas_pages.json and every Art/Sprites/*.json (the
# files ArtCache::Key reads). Run by the build (cmake -P) whenever one of
# them changes; the page's package carries it, and the page keys its stored
# atlas with it instead of reading every art file at each start.
#
#   cmake -DCONTENT=<content folder> -DOUT=<file> -P ArtDigest.cmake

file(GLOB sprites RELATIVE ${CONTENT} ${CONTENT}/Art/Sprites/*.json)
list(SORT sprites)
set(listing "")
foreach(file IN ITEMS Art/palette.json Art/atlas_pages.json LISTS sprites)
  set(contents "none")
  if(EXISTS ${CONTENT}/${file})
    file(SHA256 ${CONTENT}/${file} contents)
  endif()
  string(APPEND listing "${file} ${contents}\n")
endforeach()
string(SHA256 digest "${listing}")
# Written only when it changed, so that an unchanged digest does not package the page again.
set(line "${digest}\n")
if(EXISTS ${OUT})
  file(READ ${OUT} previous)
endif()
if(NOT "${previous}" STREQUAL "${line}")
  file(WRITE ${OUT} "${line}")
endif()
