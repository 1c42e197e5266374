# Precompiled headers: the standard, test and engine headers nearly every file includes are parsed
# once per library, and once per folder for its test programs (they share one, built with the same
# flags), instead of once per file. GCC 12 forgets, for precompiled headers, that the standard
# library's are system headers, and reports its known false -Warray-bounds, -Wstringop-overread and
# the like inside basic_string as ours. So with GCC 12 the headers are precompiled in the sanitizer
# build alone (unless ZELTO_PCH=ON asks for them), without those warnings there: the plain build,
# at -O2 where they are exact, still gives them.
set(pch_default ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  if(NOT ZELTO_SANITIZE)
    set(pch_default OFF)
  endif()
  set(ZELTO_PCH_FLAGS -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow -Wno-restrict
      -Wno-maybe-uninitialized)
endif()
option(ZELTO_PCH "Precompile the common headers" ${pch_default})
set(ZELTO_PCH_COMMON <algorithm> <cstdint> <functional> <map> <memory> <set> <string> <vector>
    ${ZELTO_ROOT}/platform/core/engine.h ${ZELTO_ROOT}/platform/core/log.h)
set(ZELTO_PCH_TESTS <gtest/gtest.h> <filesystem> ${ZELTO_PCH_COMMON}
    ${ZELTO_ROOT}/platform/testkit/testkit.h ${ZELTO_ROOT}/platform/ui/ui_build.h)

# One library per folder (static; shared in a sanitizer build): every .cpp of the folder (outside
# tests/ and bench/) goes in; every tests/*_test.cpp becomes its own test executable linked against
# the library. TEST_DIRS names sub-folders whose own tests/ folders hold tests too (a library laid
# out in folders); EXCLUDE names sub-folders that are libraries of their own.
function(zelto_library name)
  cmake_parse_arguments(ZL "" "" "DEPS;TEST_DEPS;TEST_DIRS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/(tests|bench|fuzz)/")
  foreach(x ${ZL_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${x}/")
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(srcs)
    add_library(${name} ${ZELTO_LIBRARY_KIND} ${srcs})
    if(ZELTO_PCH)
      target_precompile_headers(${name} PRIVATE ${ZELTO_PCH_COMMON})
      target_compile_options(${name} PRIVATE ${ZELTO_PCH_FLAGS})
    endif()
    target_include_directories(${name} PUBLIC ${ZELTO_ROOT})
    target_link_libraries(${name} PUBLIC ${ZL_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ZELTO_ROOT})
    target_link_libraries(${name} INTERFACE ${ZL_DEPS})
  endif()
  if(ZL_TEST_DIRS)
    foreach(d ${ZL_TEST_DIRS})
      zelto_tests_in(${CMAKE_CURRENT_SOURCE_DIR}/${d} ${name} ${name} ${ZL_TEST_DEPS})
    endforeach()
  else()
    zelto_tests(${name} ${name} ${ZL_TEST_DEPS})
  endif()
endfunction()

# Test programs that play through an audio device, which consumes sound at the wall clock's pace:
# on a machine loaded by the other tests the device falls behind and the output drops sound (as it
# should, live), so these run alone (and scripts/test runs them, by their label, before it starts
# anything beside the tests).
set(ZELTO_RUN_ALONE platform_front_sound_test app_front_test)

function(zelto_tests prefix)
  zelto_tests_in(${CMAKE_CURRENT_SOURCE_DIR} ${prefix} ${ARGN})
endfunction()

function(zelto_tests_in dir prefix)
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*_test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${dir}/tests/support/*.cpp)
  # The folder's support files are compiled once for all its test programs.
  if(support)
    file(RELATIVE_PATH rel ${ZELTO_ROOT} ${dir})
    string(MAKE_C_IDENTIFIER "${rel}" rel)
    set(support_lib zelto_test_support_${rel})
    add_library(${support_lib} OBJECT ${support})
    zelto_test_settings(${support_lib} ${prefix} ${ARGN})
    set(support $<TARGET_OBJECTS:${support_lib}>)
  endif()
  foreach(t ${tests})
    get_filename_component(base ${t} NAME_WE)
    set(exe ${prefix}_${base})
    add_executable(${exe} ${t} ${support})
    zelto_test_settings(${exe} ${prefix} ${ARGN})
    set(props TIMEOUT 300)
    if(exe IN_LIST ZELTO_RUN_ALONE)
      list(APPEND props RUN_SERIAL TRUE LABELS alone)
    endif()
    gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${props})
  endforeach()
endfunction()

# What every object of a folder's test programs is built with. The first target of a prefix holds
# the precompiled headers; the others (same libraries, so the same flags) reuse them.
function(zelto_test_settings target prefix)
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  # The layout check after every Driver step reports to the test that took it.
  if(NOT TARGET zelto_step_reporter)
    add_library(zelto_step_reporter OBJECT ${ZELTO_ROOT}/platform/testkit/gtest/step_reporter.cpp)
    target_link_libraries(zelto_step_reporter PRIVATE platform GTest::gtest)
  endif()
  get_target_property(kind ${target} TYPE)
  if(NOT kind STREQUAL "OBJECT_LIBRARY")
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:zelto_step_reporter>)
  endif()
  zelto_paths(${target})
  if(ZELTO_PCH)
    target_compile_options(${target} PRIVATE ${ZELTO_PCH_FLAGS})
    get_property(holder GLOBAL PROPERTY ZELTO_PCH_HOLDER_${prefix})
    if(holder)
      target_precompile_headers(${target} REUSE_FROM ${holder})
    else()
      target_precompile_headers(${target} PRIVATE ${ZELTO_PCH_TESTS})
      set_property(GLOBAL PROPERTY ZELTO_PCH_HOLDER_${prefix} ${target})
    endif()
  endif()
endfunction()

# Where the code finds its files (the sources, the service's seed, the programs), as compile
# definitions. Only the files that read them and the test and bench programs get them: every other
# file compiles alike in any copy of the sources, so ccache finds what another copy compiled.
set(ZELTO_PATH_DEFINES ZELTO_SOURCE_DIR="${ZELTO_ROOT}" ZELTO_SEED_DIR="${ZELTO_ROOT}/schoolsvc/seed")
function(zelto_paths target)
  target_compile_definitions(${target} PRIVATE ${ZELTO_PATH_DEFINES} ZELTO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
endfunction()
# A library's own files that read them (given from the folder that makes the library).
function(zelto_paths_in_files)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS ${ZELTO_PATH_DEFINES})
endfunction()
