# veska_embed(<target> <name> BASE <folder> [PREFIX <path>] [OPTIONS <rcc option>...] FILES <file>...)
#
# Compiles files into <target>, readable as ":/<prefix>/<path below folder>". The target must be an
# executable or an object library: a linker drops resources that lie in a static library.
function(veska_embed target name)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "BASE;PREFIX" "OPTIONS;FILES")
  set(entries "")
  foreach(file IN LISTS ARG_FILES)
    file(RELATIVE_PATH alias ${ARG_BASE} ${file})
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
  endforeach()

  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  set(code ${CMAKE_CURRENT_BINARY_DIR}/${name}_resources.cpp)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "<RCC><qresource prefix=\"/${ARG_PREFIX}\">\n${entries}</qresource></RCC>\n")
  if(NOT ARG_OPTIONS)
    # Format 1 stores no time stamps, so unchanged files give unchanged code.
    set(ARG_OPTIONS --format-version 1)
  endif()
  add_custom_command(
    OUTPUT ${code}
    COMMAND Qt6::rcc ${ARG_OPTIONS} --compress-algo zlib --name ${name} --output ${code} ${list_file}
    DEPENDS ${list_file} ${ARG_FILES}
    COMMENT "Embedding ${name}")
  target_sources(${target} PRIVATE ${code})
endfunction()
