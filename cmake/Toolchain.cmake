set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# -ffp-contract=off: single-precision steps round the same on every processor.
# -Wno-restrict: GCC 12 reports it falsely for std::string concatenation.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off)
# Paths under the source folder are recorded relative to it, in file names of macros and default arguments and in
# debug information: a program names no checkout, and one that the shared cache compiled in another names this one.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(GAME_SANITIZE)
  add_compile_options(-fsanitize=${GAME_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${GAME_SANITIZE})
  # The checks bring millions of pointers, which a relocatable program would have to adjust at every start.
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
  # Archives that only name their objects, without the index that mold does not need: a one-file change copies nothing.
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcTS <TARGET> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qTS <TARGET> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths every checkout shares one cache; the sloppiness lets it hold precompiled headers,
  # and the inode cache saves hashing those again for every file.
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
