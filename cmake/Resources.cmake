# veska_embed(<target> <name> BASE <folder> [PREFIX <path>] [OPTIONS <rcc option>...] FILES <file>...)
#
# Compiles files into <target>, readable as ":/<prefix>/<path below folder>". The target must be an
# executable or an object library: a linker drops resources that lie in a static library.
#
# QML files are also compiled ahead of time, so that no first opening of a scene compiles its QML
# while the player waits; the engine finds the compiled form by the file's resource path.
function(veska_embed target name)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "BASE;PREFIX" "OPTIONS;FILES")
  set(entries "")
  set(qml_paths "")
  set(compiled "")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  foreach(file IN LISTS ARG_FILES)
    file(RELATIVE_PATH alias ${ARG_BASE} ${file})
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    if(file MATCHES "\\.qml$")
      string(REGEX REPLACE "/+" "/" path "/${ARG_PREFIX}/${alias}")
      string(MAKE_C_IDENTIFIER ${alias} stem)
      set(unit ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${name}/${stem}.cpp)
      add_custom_command(
        OUTPUT ${unit}
        COMMAND Qt6::qmlcachegen --only-bytecode --resource-path ${path} -o ${unit} ${file}
        DEPENDS ${file}
        COMMENT "Compiling ${path}")
      list(APPEND qml_paths ${path})
      list(APPEND compiled ${unit})
    endif()
  endforeach()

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

  if(compiled)
    # The tool writes the table of compiled files when the output's name ends so.
    set(paths_file ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${name}.paths)
    set(loader ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${name}_qmlcache_loader.cpp)
    list(JOIN qml_paths "\n" lines)
    file(CONFIGURE OUTPUT ${paths_file} CONTENT "${lines}\n")
    add_custom_command(
      OUTPUT ${loader}
      COMMAND Qt6::qmlcachegen --resource-name qmlcache_${name} --resource ${list_file} -o ${loader} @${paths_file}
      DEPENDS ${paths_file} ${list_file}
      COMMENT "Listing the compiled QML of ${name}")
    # One translation unit for the folder: the compiled files differ only in their data, and each
    # alone would parse the same headers again.
    list(TRANSFORM compiled PREPEND "#include \"" OUTPUT_VARIABLE includes)
    list(TRANSFORM includes APPEND "\"")
    list(JOIN includes "\n" lines)
    set(unity ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${name}_qml.cpp)
    file(CONFIGURE OUTPUT ${unity} CONTENT "${lines}\n")
    set_source_files_properties(${unity} PROPERTIES OBJECT_DEPENDS "${compiled}")
    target_sources(${target} PRIVATE ${unity} ${loader})
    target_link_libraries(${target} PRIVATE Qt6::Qml)
  endif()
endfunction()
