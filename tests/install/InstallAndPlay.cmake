# Installs the build in BUILD_DIR into an empty prefix, then plays a second of the installed game
# from another folder, with no --assets, and draws its last frame.

string(RANDOM LENGTH 8 id)
set(root "$ENV{TMPDIR}")
if(NOT root)
  set(root /tmp)
endif()
set(root "${root}/gb-install-${id}")
set(prefix "${root}/prefix")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/elsewhere")

function(fail what)
  file(REMOVE_RECURSE "${root}")
  message(FATAL_ERROR "${what}")
endfunction()

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}):\n${out}")
endif()

foreach(path bin/gatebreak share/gatebreak/assets/physics.json share/gatebreak/assets/scenes/scene0.json
             share/gatebreak/assets/fonts/DejaVuSans.ttf share/gatebreak/assets/art/ui/screens/logo.png
             share/applications/gatebreak.desktop share/icons/hicolor/scalable/apps/gatebreak.svg
             share/icons/hicolor/256x256/apps/gatebreak.png)
  if(NOT EXISTS "${prefix}/${path}")
    fail("the install lacks ${path}")
  endif()
endforeach()
foreach(path share/gatebreak/assets/CMakeFiles share/gatebreak/assets/cmake_install.cmake)
  if(EXISTS "${prefix}/${path}")
    fail("the install holds the build's own ${path}")
  endif()
endforeach()

execute_process(COMMAND "${prefix}/bin/gatebreak" --headless --frames 60 --data-dir "${root}/data"
                        --screenshot "${root}/shot.png"
                WORKING_DIRECTORY "${root}/elsewhere" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("the installed game exited with ${rc}:\n${out}")
endif()
file(SIZE "${root}/shot.png" size)
if(size LESS 10000)
  fail("the installed game drew a picture of ${size} bytes:\n${out}")
endif()
file(REMOVE_RECURSE "${root}")
