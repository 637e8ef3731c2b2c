# The browser build (emcmake, with the libraries scripts/web/libs.sh builds): no tests, tools or
# asset generation here; the game links to gatebreak.js/.wasm/.data beside a static index.html.
# GB_WEB_ASSETS is the asset tree packed into gatebreak.data (scripts/web-build.sh stages it).

set(GB_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(GB_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(GB_WEB_ASSETS "" CACHE PATH "Asset tree to pack into the browser build")
# nlohmann-json reports errors by exceptions, which the loaders catch.
add_compile_options(-fexceptions)
# Its clang still takes the coroutine types from <experimental/coroutine> (platform/core/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Debian's emscripten runs its JavaScript tools on node with modules from Debian's folder; set it
# for the link too, so `cmake --build` works from any shell.
set(GB_WEB_NODE_PATH "/usr/share/nodejs" CACHE PATH "Where node finds emscripten's JavaScript modules")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${GB_WEB_NODE_PATH}")

# SDL2_image reads PNG with its built-in decoder, yet its package file still asks for libpng.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()

# The static libraries are named with -static; the game links the usual names.
macro(gb_web_alias_static_libraries)
  foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
    if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
      add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
    endif()
  endforeach()
endmacro()

function(gb_web_app target)
  set(web ${CMAKE_SOURCE_DIR}/src/app/web)
  set(host ${CMAKE_SOURCE_DIR}/src/platform/host/web)
  if(NOT GB_WEB_ASSETS)
    message(FATAL_ERROR "GB_WEB_ASSETS: the asset tree to pack is not set")
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME gatebreak SUFFIX .js)
  target_link_options(${target} PRIVATE
    -fexceptions
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=2
    -sEXPORTED_FUNCTIONS=_main,_gatebreak_scene_json,_gatebreak_prefs_json,_gatebreak_window_point
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency
    # SDL's audio resumes the sound on the first touch and calls back through dynCall.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json"
    -lidbfs.js
    --pre-js ${host}/saved-files.js
    "SHELL:--preload-file ${GB_WEB_ASSETS}@/assets"
    -sLZ4=1)
  # scripts/web-build.sh rewrites the stamp when the staged tree changes.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${GB_WEB_ASSETS}.stamp ${host}/saved-files.js
                                                          ${web}/library-functions.json)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/index.html ${CMAKE_BINARY_DIR}/index.html
    VERBATIM)
endfunction()
