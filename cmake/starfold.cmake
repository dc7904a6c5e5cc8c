# Shared build rules: warnings, sanitizers and the one-folder-one-library pattern.

set(STARFOLD_BASE_WARNINGS -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Two-phase creation gives screens an init(args) beside the node's init(); that is intended.
  list(APPEND STARFOLD_BASE_WARNINGS -Wno-overloaded-virtual)
endif()
if(STARFOLD_WERROR)
  list(APPEND STARFOLD_BASE_WARNINGS -Werror)
endif()
# Silent narrowing, hidden names, C casts and bases deleted through the wrong destructor are
# how quiet faults get in: every conversion in our code is written out.
set(STARFOLD_WARNINGS ${STARFOLD_BASE_WARNINGS} -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor)

if(STARFOLD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every folder's code sees the tree from src/: #include "engine/core/node.h".
set(STARFOLD_INCLUDE_ROOT "${PROJECT_SOURCE_DIR}/src")
# The engine's own libraries see only engine/ (a folder in the build tree whose one entry links to
# src/engine), so an engine file that includes a game header does not compile.
set(STARFOLD_ENGINE_INCLUDE_ROOT "${PROJECT_BINARY_DIR}/engine_include")
file(MAKE_DIRECTORY "${STARFOLD_ENGINE_INCLUDE_ROOT}")
file(CREATE_LINK "${STARFOLD_INCLUDE_ROOT}/engine" "${STARFOLD_ENGINE_INCLUDE_ROOT}/engine" SYMBOLIC)
# The game's lower layer (the boards' rules and the player's data) sees the engine and itself, so a
# board or data file that includes a screen or app header does not compile either.
set(STARFOLD_GAME_CORE_INCLUDE_ROOT "${PROJECT_BINARY_DIR}/game_core_include")
file(MAKE_DIRECTORY "${STARFOLD_GAME_CORE_INCLUDE_ROOT}/game")
file(CREATE_LINK "${STARFOLD_INCLUDE_ROOT}/engine" "${STARFOLD_GAME_CORE_INCLUDE_ROOT}/engine" SYMBOLIC)
foreach(dir IN ITEMS board data)
  file(CREATE_LINK "${STARFOLD_INCLUDE_ROOT}/game/${dir}" "${STARFOLD_GAME_CORE_INCLUDE_ROOT}/game/${dir}" SYMBOLIC)
endforeach()

# starfold_library(NAME DIRS folders... [DEPS targets...] [INCLUDE_ROOT dir] [OBJECT]): a static
# library of every .cpp in the given folders (relative to src/), whose code includes from
# INCLUDE_ROOT (src/ unless given). Subsystems that call each other share one library so the link
# order never matters; OBJECT makes a set of objects that the library linking it takes in whole,
# for folders that need their own include root but call back into that library.
function(starfold_library name)
  cmake_parse_arguments(ARG "OBJECT" "INCLUDE_ROOT" "DIRS;DEPS" ${ARGN})
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT "${STARFOLD_INCLUDE_ROOT}")
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${STARFOLD_INCLUDE_ROOT}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # An empty subsystem still links, so the tree builds at every stage.
    set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  if(ARG_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC "${ARG_INCLUDE_ROOT}")
  target_compile_options(${name} PRIVATE ${STARFOLD_WARNINGS})
  target_compile_definitions(${name} PUBLIC STARFOLD_RES_DIR="${STARFOLD_RES_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_precompile_headers(${name} PRIVATE
    <string> <vector> <map> <unordered_map> <memory> <functional> <optional> <algorithm>)
endfunction()

# starfold_tests(NAME [DEPS targets...]): one GoogleTest binary of every .cpp in the calling folder.
function(starfold_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${STARFOLD_WARNINGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    STARFOLD_SOURCE_DIR="${PROJECT_SOURCE_DIR}" STARFOLD_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} starfold_test_common GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "STARFOLD_RES_DIR=${STARFOLD_RES_DIR}")
endfunction()
