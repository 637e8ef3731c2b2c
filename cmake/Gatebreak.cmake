# Shared build helpers: warnings, sanitizers, modules and test binaries.

set(GB_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 at -O3 reports overlapping copies inside std::string's own code for "+" + a string
# (a false positive, fixed in GCC 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND GB_WARNINGS -Wno-restrict)
endif()
if(GB_WERROR AND NOT GB_FUZZ) # the fuzz build hunts crashes; warnings belong to the development builds
  list(APPEND GB_WARNINGS -Werror)
endif()

function(gb_target_defaults target)
  target_compile_options(${target} PRIVATE ${GB_WARNINGS})
  if(GB_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(GB_FUZZ) # coverage for libFuzzer everywhere; the fuzz targets link its main
    # Without the function-type check: clang 14 puts its prologue data out of reach of a split
    # coroutine ("cannot represent a difference across sections") once coverage is on too.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Adds every direct subfolder of DIR that carries a CMakeLists.txt.
function(gb_add_subdirectories dir)
  file(GLOB children RELATIVE ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}/${child}
       AND EXISTS ${CMAKE_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir}/${child} ${CMAKE_BINARY_DIR}/${dir}/${child})
    endif()
  endforeach()
endfunction()

# gb_module(NAME n [DIRS d ...] [DEPS a b ...] [PRIVATE_DEPS c ...] [PLATFORM] [FLAT]): a
# static library from every .cpp in the folders (recursively unless FLAT; default: the current
# folder), leaving out sub-folders that a module declared earlier owns. Headers are included
# from src/, as "platform/core/Scene.h". DEPS are linked PUBLIC, PRIVATE_DEPS PRIVATE (the
# libraries only the module's own sources use, such as SDL inside the engine). PLATFORM adds the
# library to gb_platform, the one target game code links for the engine. Every module's
# includes are checked against its dependencies when it builds (see gb_check_layering).
function(gb_module)
  cmake_parse_arguments(M "PLATFORM;FLAT" "NAME" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  get_property(claimed GLOBAL PROPERTY GB_CLAIMED_DIRS)
  set(srcs)
  foreach(d ${M_DIRS})
    if(M_FLAT) # this folder only, not its subfolders
      file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp)
    else()
      file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp)
    endif()
    foreach(f ${s})
      set(owned_elsewhere FALSE)
      foreach(other ${claimed}) # a sub-folder that is a module of its own
        string(FIND "${f}" "${other}/" at)
        if(at EQUAL 0)
          set(owned_elsewhere TRUE)
        endif()
      endforeach()
      if(NOT owned_elsewhere)
        list(APPEND srcs ${f})
      endif()
    endforeach()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY GB_CLAIMED_DIRS ${M_DIRS})
  if(M_PLATFORM)
    set_property(GLOBAL APPEND PROPERTY GB_PLATFORM_MODULES ${M_NAME})
  endif()
  if(NOT srcs) # a folder that holds only headers so far
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  else()
    add_library(${M_NAME} STATIC ${srcs})
    target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    gb_target_defaults(${M_NAME})
  endif()
  set(flat)
  if(M_FLAT)
    set(flat FLAT)
  endif()
  gb_check_layering(${M_NAME} DIRS ${M_DIRS} ${flat})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Layering.cmake)

# gb_tests(NAME n DEPS ... [NEEDS_GAME]): one GoogleTest binary from every .cpp in the
# current folder, registered with CTest. Tests find assets through the
# GB_ASSETS environment variable and the gatebreak binary through GB_BINARY.
function(gb_tests)
  cmake_parse_arguments(T "NEEDS_GAME" "NAME;SHARDS" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs) # a test folder still being written
    return()
  endif()
  add_executable(${T_NAME} ${srcs})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  gb_target_defaults(${T_NAME})
  set(env "GB_ASSETS=${CMAKE_BINARY_DIR}/assets;GB_SOURCE_ASSETS=${CMAKE_SOURCE_DIR}/assets;GB_BINARY=${CMAKE_BINARY_DIR}/gatebreak;SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
  if(T_SHARDS) # long end-to-end suites: gtest's shards run side by side, each within the timeout
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${T_NAME}_${i} COMMAND ${T_NAME})
      set_tests_properties(${T_NAME}_${i} PROPERTIES
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
    endforeach()
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}")
  endif()
  if(T_NEEDS_GAME) # end-to-end tests run the built binary on the built assets
    add_dependencies(${T_NAME} gatebreak gb_assets)
  endif()
endfunction()
