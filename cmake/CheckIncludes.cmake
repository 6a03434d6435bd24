# cmake -DFILES=<file>;... -DSTAMP=<file> -P CheckIncludes.cmake
#
# Fails when one of the files includes by an absolute path or one with "..": an include must name its
# path from an include root ("core/web/API.h"), which is how a library sees only the layers it uses.
set(found "")
foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*\\.\\.[/\\\\]|/)")
  foreach(line IN LISTS lines)
    string(APPEND found "\n  ${file}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Include a header by its path from an include root, never by a relative or absolute path:${found}")
endif()
file(TOUCH ${STAMP})
