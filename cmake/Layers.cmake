set(GAME_LAYERS "")

# game_layer(name [USES dependencies...]): the library of src/<name>/, standing on the layers declared before it.
function(game_layer name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  list(TRANSFORM ARG_USES PREPEND "Dep::")

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${GAME_LAYERS} Dep::Fmt Threads::Threads PRIVATE ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  set(GAME_LAYERS ${name} ${GAME_LAYERS} PARENT_SCOPE)
endfunction()

# game_precompiled_header(name header): a target that only compiles `header`, for others to reuse.
function(game_precompiled_header name header)
  file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp" CONTENT "")
  add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  # Included by name, not by path, so that the compiler cache finds it again in another checkout.
  target_precompile_headers(${name} PRIVATE "<${header}>")
endfunction()

include_directories("${PROJECT_SOURCE_DIR}/cmake")
game_precompiled_header(precompiled Precompiled.h)
