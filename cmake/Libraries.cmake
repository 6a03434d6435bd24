# Every library below app, for the three that may use them all: app, the stand-in and the tests.
# Having one include root, they are not rebuilt when a library is added. The root holds a link to
# each of those libraries' folders, and so nothing of app's.
add_library(all_layers INTERFACE)
set(all_layers_root ${PROJECT_BINARY_DIR}/layers/all_layers)
target_include_directories(all_layers INTERFACE ${all_layers_root})

# veska_library(<name> [USES <library>...] [PRIVATE <library>...] [PRECOMPILE <header>...])
#
# Makes the current folder one static library: every .cpp below it but main.cpp, leaving out
# sub-folders that are libraries themselves. Other code can include the folder's headers only
# by naming the library in USES, which is how the build keeps includes pointing down the layers.
# PRECOMPILE gives it a precompiled header of its own: the shared one and these.
function(veska_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PRIVATE;PRECOMPILE")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS *.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB nested CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    cmake_path(GET list_file PARENT_PATH folder)
    file(GLOB_RECURSE theirs ${folder}/*.cpp ${folder}/*.h)
    list(REMOVE_ITEM sources ${theirs})
    list(REMOVE_ITEM headers ${theirs})
  endforeach()

  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  if(ARG_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARG_PRECOMPILE})
  elseif(name MATCHES "^(engine|protocol|core)$")
    target_precompile_headers(${name} REUSE_FROM precompiled)
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled_core)
  endif()

  # The library's include root holds nothing but a link to its own folder.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^src/" "" folder ${folder})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})

  if(NOT name MATCHES "^(app|standin)$")
    target_link_libraries(all_layers INTERFACE $<LINK_ONLY:${name}>)
    file(MAKE_DIRECTORY ${all_layers_root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${all_layers_root}/${folder} SYMBOLIC)
  endif()

  # A quoted include is looked for beside the including file before any include root, so a path
  # with ".." could reach any folder. The library's files are checked before it is compiled.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${sources};${headers}" -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${headers} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

# Adds every direct sub-folder that has a CMakeLists.txt.
function(veska_add_subfolders)
  file(GLOB list_files CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list_file IN LISTS list_files)
    cmake_path(GET list_file PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
