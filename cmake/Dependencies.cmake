# Every library comes from the system (packages.txt) and is known to the build as Dep::<Name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# game_dependency(Name [MODULES pkg-config modules...] [LIBRARIES names...]); a header-only library needs neither.
function(game_dependency name)
  cmake_parse_arguments(ARG "" "" "MODULES;LIBRARIES" ${ARGN})
  add_library(Dep::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(Dep::${name} INTERFACE ${ARG_LIBRARIES})
  if(ARG_MODULES)
    pkg_check_modules(${name} REQUIRED ${ARG_MODULES})
    target_link_libraries(Dep::${name} INTERFACE ${${name}_LINK_LIBRARIES})
    # Searched by all targets alike, so that they can share one precompiled header.
    include_directories(SYSTEM ${${name}_INCLUDE_DIRS})
  endif()
endfunction()

# The C++ build of Lua unwinds with exceptions. The modules are named directly because their
# pkg-config files would pull in the C build beside it.
game_dependency(Lua MODULES lua5.1-c++)
game_dependency(LuaModules LIBRARIES lua5.1-cjson lua5.1-socket lua5.1-mime lua5.1-lpeg lua5.1-bitop ${CMAKE_DL_LIBS})

game_dependency(Asio)
if(GAME_SANITIZE MATCHES thread)
  # The thread sanitizer cannot follow the fences around Asio's handlers, and the compiler says so.
  target_compile_options(Dep::Asio INTERFACE -Wno-tsan)
endif()
game_dependency(Cli)
game_dependency(Curl MODULES libcurl)
game_dependency(Fmt MODULES fmt)
game_dependency(FreeType MODULES freetype2)
game_dependency(Gles MODULES glesv2 egl)
game_dependency(Glm)
game_dependency(Gltf LIBRARIES tinygltf)
game_dependency(Json)
game_dependency(OpenAl MODULES openal)
game_dependency(OpenSsl MODULES libcrypto)
game_dependency(Re2 MODULES re2)
game_dependency(Sdl MODULES sdl2)
game_dependency(SndFile MODULES sndfile)
game_dependency(Stb MODULES stb)
game_dependency(Utf8)
game_dependency(Xml MODULES pugixml)
game_dependency(Zip MODULES libzip)
game_dependency(Zlib MODULES zlib)
