# The WebAssembly build (emscripten). The libraries come from scripts/web-deps (Debian sources
# built into a cache outside the tree); the game links into starfold.js + starfold.wasm with the
# resource folder packed as starfold.data, and our own page starfold.html loads them. The host
# generators are not built here: the resources come from a native build's STARFOLD_RES_DIR.

set(STARFOLD_WEB_DEPS "" CACHE PATH "Prefix of the web libraries (empty: run scripts/web-deps)")
if(STARFOLD_WEB_DEPS)
  set(web_deps "${STARFOLD_WEB_DEPS}")
else()
  message(STATUS "Web libraries: scripts/web-deps")
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/web-deps"
                  OUTPUT_VARIABLE web_deps RESULT_VARIABLE web_deps_status)
  if(NOT web_deps_status EQUAL 0)
    message(FATAL_ERROR "scripts/web-deps failed (see above)")
  endif()
  string(STRIP "${web_deps}" web_deps)
  string(REGEX REPLACE ".*\n" "" web_deps "${web_deps}")
endif()
if(NOT EXISTS "${web_deps}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${web_deps}")
endif()
message(STATUS "Web libraries in ${web_deps}")

# The same target names the desktop build gets from pkg-config, so src/ needs no second recipe.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include/SDL2;${web_deps}/include"
  INTERFACE_LINK_LIBRARIES
    "${web_deps}/lib/libSDL2_ttf.a;${web_deps}/lib/libfreetype.a;${web_deps}/lib/libSDL2_image.a;${web_deps}/lib/libSDL2_mixer.a;${web_deps}/lib/libSDL2.a"
  # Plain -I, searched before emcc's own system folders, which hold its old SDL 1 headers.
  IMPORTED_NO_SYSTEM TRUE
  # Still SDL's own headers, not ours: our stricter warnings stay out of them.
  INTERFACE_COMPILE_OPTIONS "--system-header-prefix=SDL")
add_library(PkgConfig::PUGIXML INTERFACE IMPORTED)
set_target_properties(PkgConfig::PUGIXML PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include"
  INTERFACE_LINK_LIBRARIES "${web_deps}/lib/libpugixml.a")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include")
# No threads in the page: the texture cache decodes on the main thread there.
add_library(Threads::Threads INTERFACE IMPORTED)

# em++ is a Python wrapper that costs about 0.3 s a file before clang starts; compiling through
# the clang it wraps, with the flags it would pass (`em++ --cflags`), halves a cold build on two
# cores. Linking stays with em++, which does the real work there.
execute_process(COMMAND em-config LLVM_ROOT OUTPUT_VARIABLE web_llvm_root OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND em-config CLANG_ADD_VERSION OUTPUT_VARIABLE web_clang_version
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(web_clangxx "${web_llvm_root}/clang++")
if(web_clang_version)
  set(web_clangxx "${web_clangxx}-${web_clang_version}")
endif()
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" --cflags OUTPUT_VARIABLE web_cflags
                RESULT_VARIABLE web_cflags_status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(EXISTS "${web_clangxx}" AND web_cflags_status EQUAL 0 AND web_cflags)
  set(CMAKE_CXX_COMPILE_OBJECT "${web_clangxx} ${web_cflags} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")
endif()

# Debian's emscripten runs its JavaScript optimiser on the system node, which does not look in
# Debian's own module folder by itself.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# starfold_web_page(): the page, its script, its module and its packed resources in the build root.
function(starfold_web_page)
  if(NOT EXISTS "${STARFOLD_RES_DIR}/Config")
    message(FATAL_ERROR "no generated resources in ${STARFOLD_RES_DIR}: "
                        "run `cmake --preset dev && cmake --build --preset dev --target resources` first")
  endif()
  set(web_dir "${CMAKE_CURRENT_SOURCE_DIR}/main/web")
  # SDL's audio reaches these from its JavaScript; the linker cannot see that by itself. (A file,
  # because a '$' does not survive CMake's quoting on the command line.)
  file(WRITE "${CMAKE_BINARY_DIR}/web-js-functions.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  add_executable(starfold "${web_dir}/web_main.cpp")
  target_compile_options(starfold PRIVATE ${STARFOLD_WARNINGS})
  target_link_libraries(starfold PRIVATE sf_game sf_backend)
  set_target_properties(starfold PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
  target_link_options(starfold PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMIN_WEBGL_VERSION=1
    -sEXPORTED_FUNCTIONS=_main,_starfold_state_dump,_starfold_back_key,_starfold_visibility,_starfold_view
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-js-functions.json"
    -lidbfs.js
    "SHELL:--preload-file ${STARFOLD_RES_DIR}@/res")
  # The packed data is made at link time: a changed resource must relink.
  file(GLOB_RECURSE res_files CONFIGURE_DEPENDS "${STARFOLD_RES_DIR}/*")
  set_property(TARGET starfold APPEND PROPERTY LINK_DEPENDS ${res_files})
  # Our own page (emcc's HTML output is not used).
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/starfold.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${web_dir}/starfold.html" "${CMAKE_BINARY_DIR}/starfold.html"
    DEPENDS "${web_dir}/starfold.html" VERBATIM)
  add_custom_target(starfold_page ALL DEPENDS "${CMAKE_BINARY_DIR}/starfold.html")
endfunction()
