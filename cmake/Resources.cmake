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

# veska_compile_qml(<target> <name> BASE <folder> FILES <file>...)
#
# Compiles QML files ahead of time into <target>, for the engine to take instead of compiling the
# embedded sources (":/<path below folder>") at every start. Their sources stay embedded as well.
function(veska_compile_qml target name)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "BASE" "FILES")
  set(paths "")
  foreach(file IN LISTS ARG_FILES)
    file(RELATIVE_PATH alias ${ARG_BASE} ${file})
    set(code ${CMAKE_CURRENT_BINARY_DIR}/${name}_qml/${alias}.cpp)
    add_custom_command(
      OUTPUT ${code}
      COMMAND Qt6::qmlcachegen --only-bytecode --resource-path /${alias} -o ${code} ${file}
      DEPENDS ${file}
      COMMENT "Compiling ${alias}"
      VERBATIM)
    target_sources(${target} PRIVATE ${code})
    list(APPEND paths /${alias})
  endforeach()

  # The loader tells the engine which compiled file stands for which path.
  set(loader ${CMAKE_CURRENT_BINARY_DIR}/${name}_qmlcache_loader.cpp)
  add_custom_command(
    OUTPUT ${loader}
    COMMAND Qt6::qmlcachegen --resource-name qmlcache_${name} -o ${loader} ${paths}
    DEPENDS ${ARG_FILES}
    COMMENT "Listing the compiled QML of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${loader})
  target_link_libraries(${target} PRIVATE Qt6::Qml)
endfunction()
