# Compiler, linker and cache settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Several prices rely on true 32-bit float arithmetic, so multiply and add are never fused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers -ffp-contract=off -fPIC)
# libstdc++ 12 uses one of its own deprecated functions in stable_sort, and clang 19 reports it.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(QT_NO_KEYWORDS _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(VESKA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Two shared precompiled headers: one for core and what lies below it, one for the features.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE Qt6::Core Qt6::Gui)
target_precompile_headers(precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
add_library(precompiled_core OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled_core PRIVATE core)
target_precompile_headers(precompiled_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PrecompiledCore.h)
