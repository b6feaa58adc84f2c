# The program for the browser: the same libraries and program as the
# desktop build, with the page's canvas in place of SDL, text from the font
# atlas in place of FreeType and fontconfig, and no PNG writer. Included by
# the top CMakeLists.txt in an Emscripten build, before the libraries are
# made; the rest waits for the end of that file.
#
# VEKTRA_FONT_ATLAS names the atlas source a native build writes
# (`cmake --build <native build> --target vektra-font-atlas`).

set(VEKTRA_FONT_ATLAS "" CACHE FILEPATH "The font atlas source written by a native build's vektra-font-atlas")
if(NOT EXISTS "${VEKTRA_FONT_ATLAS}")
  message(FATAL_ERROR "The browser build needs the font atlas of a native build: give -DVEKTRA_FONT_ATLAS=<file> "
                      "(scripts/web.sh writes it), not \"${VEKTRA_FONT_ATLAS}\"")
endif()

# The tests and the benchmarks run in the native builds.
set(VEKTRA_TESTS OFF)
set(VEKTRA_BENCH OFF)

# The desktop's libraries are not there to find; their names still stand,
# empty, where the libraries link them.
foreach(name PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::FONTCONFIG PNG::PNG)
  add_library(${name} INTERFACE IMPORTED)
endforeach()

# The distribution's Node.js modules, which Emscripten's optimizer needs,
# when the node on PATH does not look there by itself.
function(vektra_web_node_path out)
  set(${out} "" PARENT_SCOPE)
  execute_process(COMMAND node -e "require.resolve('acorn')" RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(missing EQUAL 0)
    return()
  endif()
  execute_process(COMMAND dpkg-query -L node-acorn OUTPUT_VARIABLE files ERROR_QUIET)
  string(REGEX MATCH "[^\n]*/acorn/package\\.json" manifest "${files}")
  if(NOT manifest)
    message(WARNING "Node.js finds no module acorn: the optimized link of the browser build may fail")
    return()
  endif()
  cmake_path(GET manifest PARENT_PATH folder)
  cmake_path(GET folder PARENT_PATH folder)
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(vektra_web_drop_sources target)
  get_target_property(sources ${target} SOURCES)
  foreach(pattern IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()

function(vektra_web_program)
  set(root ${PROJECT_SOURCE_DIR})
  include(${root}/host/atlas/font_atlas.cmake)
  vektra_use_font_atlas(vektra_host_gdi ${VEKTRA_FONT_ATLAS})
  vektra_web_drop_sources(vektra_host_gdi "(^|/)host/gdi/png_writer\\.cpp$")
  target_sources(vektra_host_gdi PRIVATE ${root}/host/web/no_png.cpp)
  vektra_web_drop_sources(vektra_host "(^|/)host/present/sdl_[^/]*\\.cpp$" "(^|/)host/window/win_exec\\.cpp$")
  file(GLOB web_sources CONFIGURE_DEPENDS ${root}/host/web/*.cpp)
  list(FILTER web_sources EXCLUDE REGEX "/no_png\\.cpp$")
  target_sources(vektra_host PRIVATE ${web_sources})

  set(out ${CMAKE_BINARY_DIR}/web)
  set(library ${root}/host/web/web_screen.js)
  set(help ${root}/app/resources/vektra.hlp)
  set(lessons ${root}/app/resources/lessons)
  file(GLOB lesson_files CONFIGURE_DEPENDS ${lessons}/*.lesson)
  set_target_properties(vektra PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out}
                                          LINK_DEPENDS "${library};${help};${lesson_files}")
  # The program's message loops wait in GetMessage, nested ones too: with
  # Asyncify a wait gives the browser its turn and comes back where it was.
  # A name below 0x10000 is a resource number, not a text: no data may lie
  # there. The help viewer finds its file in the working folder, the root;
  # the lessons lie beside it. The page writes a script given in its
  # address into the file system before the program starts, and reads
  # what was recorded back as text.
  target_link_options(vektra PRIVATE
    -sGLOBAL_BASE=65536
    -sASYNCIFY
    "-sASYNCIFY_IMPORTS=['vektra_web_wait']"
    -sASYNCIFY_STACK_SIZE=131072
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    --js-library=${library}
    "--embed-file=${help}@/vektra.hlp"
    "--embed-file=${lessons}@/lessons"
    "-sEXPORTED_FUNCTIONS=['_main','_vektra_web_recorded_script']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']")
  vektra_web_node_path(node_path)
  if(node_path)
    set_property(TARGET vektra PROPERTY CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${node_path})
  endif()
  configure_file(${root}/web/index.html ${out}/index.html COPYONLY)
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vektra_web_program)
