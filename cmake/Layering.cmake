# The layering check: every module may include the headers of its own folders and of the
# modules it links (directly, or through their public dependencies), and nothing else. All
# modules include from one root (src/), so the compiler alone would accept an include of any
# folder; this check makes such an include fail the module's build instead, which keeps the
# folders free of include cycles. It also keeps SDL, Box2D and SQLite inside the engine: only a
# module that links one of them may include its headers, and no other module may include a
# header of it that pulls them in.
#
# gb_check_layering(target DIRS d ... [FLAT]) registers a target and its folders; gb_module
# calls it for every module. The checks are written once all targets are known, at the end of
# the top-level CMakeLists.txt. cmake/CheckLayering.cmake is the check itself.

set(GB_LAYERING_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayering.cmake)

function(gb_check_layering target)
  cmake_parse_arguments(L "FLAT" "" "DIRS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY GB_LAYERED_TARGETS ${target})
  set_property(GLOBAL PROPERTY GB_LAYERED_DIRS_${target} ${L_DIRS})
  set_property(GLOBAL PROPERTY GB_LAYERED_FLAT_${target} ${L_FLAT})
endfunction()

# What a target links itself.
function(_gb_layering_direct target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(direct ${target} LINK_LIBRARIES)
  endif()
  if(NOT direct)
    set(direct)
  endif()
  set(${out} ${direct} PARENT_SCOPE)
endfunction()

# The layered targets `target` may include: those it links, and what they link publicly.
function(_gb_layering_reach target out)
  _gb_layering_direct(${target} queue)
  set(seen)
  while(queue)
    list(POP_FRONT queue t)
    # A dependency's private libraries are linked, not included.
    if(NOT TARGET "${t}" OR t MATCHES "^\\$<LINK_ONLY:" OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(next ${t} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Folders relative to src/.
function(_gb_layering_relative dirs out)
  set(rel)
  foreach(d ${dirs})
    file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR}/src ${d})
    list(APPEND rel ${r})
  endforeach()
  set(${out} ${rel} PARENT_SCOPE)
endfunction()

# A target's sources and headers, without the sub-folders other targets own.
function(_gb_layering_files target out)
  get_property(dirs GLOBAL PROPERTY GB_LAYERED_DIRS_${target})
  get_property(flat GLOBAL PROPERTY GB_LAYERED_FLAT_${target})
  get_property(all GLOBAL PROPERTY GB_LAYERED_TARGETS)
  set(others)
  foreach(t ${all})
    if(NOT t STREQUAL target)
      get_property(d GLOBAL PROPERTY GB_LAYERED_DIRS_${t})
      list(APPEND others ${d})
    endif()
  endforeach()
  set(files)
  foreach(d ${dirs})
    if(flat)
      file(GLOB found CONFIGURE_DEPENDS ${d}/*.h ${d}/*.cpp)
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${d}/*.h ${d}/*.cpp)
    endif()
    set(inside) # the other targets' folders inside this one
    foreach(o ${others})
      string(FIND "${o}" "${d}/" at)
      if(at EQUAL 0)
        list(APPEND inside ${o})
      endif()
    endforeach()
    foreach(f ${found})
      set(mine TRUE)
      foreach(o ${inside})
        string(FIND "${f}" "${o}/" at)
        if(at EQUAL 0)
          set(mine FALSE)
        endif()
      endforeach()
      if(mine)
        list(APPEND files ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(gb_finish_layering)
  get_property(targets GLOBAL PROPERTY GB_LAYERED_TARGETS)
  # Every folder with its module, longest first, so a sub-folder's module wins.
  set(owners)
  foreach(t ${targets})
    get_property(dirs GLOBAL PROPERTY GB_LAYERED_DIRS_${t})
    _gb_layering_relative("${dirs}" rel)
    foreach(r ${rel})
      string(LENGTH "${r}" n)
      math(EXPR key "1000 + ${n}")
      list(APPEND owners "${key}=${r}=${t}")
    endforeach()
  endforeach()
  list(SORT owners ORDER DESCENDING)
  list(TRANSFORM owners REPLACE "^[0-9]+=" "")

  foreach(t ${targets})
    _gb_layering_reach(${t} reach)
    set(allowed ${t})
    set(depends)
    foreach(r ${reach})
      if(r IN_LIST targets)
        list(APPEND allowed ${r})
        _gb_layering_files(${r} f)
        list(APPEND depends ${f})
      endif()
    endforeach()
    # System headers only through the libraries linked by the target itself.
    _gb_layering_direct(${t} direct)
    set(system)
    foreach(d ${direct})
      if(d MATCHES "^SDL2")
        list(APPEND system SDL)
      elseif(d STREQUAL "box2d::box2d")
        list(APPEND system box2d)
      elseif(d STREQUAL "SQLite::SQLite3")
        list(APPEND system sqlite)
      endif()
    endforeach()
    _gb_layering_files(${t} files)
    set(config ${CMAKE_BINARY_DIR}/layering/${t}.cmake)
    file(CONFIGURE OUTPUT ${config} CONTENT [=[
set(GB_TARGET "@t@")
set(GB_SOURCE_ROOT "@CMAKE_SOURCE_DIR@")
set(GB_FILES "@files@")
set(GB_OWNERS "@owners@")
set(GB_ALLOWED "@allowed@")
set(GB_SYSTEM "@system@")
]=] @ONLY)
    set(stamp ${CMAKE_BINARY_DIR}/layering/${t}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -P ${GB_LAYERING_SCRIPT}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${files} ${depends} ${config} ${GB_LAYERING_SCRIPT}
      COMMENT "Checking the includes of ${t}" VERBATIM)
    add_custom_target(${t}_layering ALL DEPENDS ${stamp})
    add_dependencies(${t} ${t}_layering)
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL gb_finish_layering)
