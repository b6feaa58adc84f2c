# Text for builds that have no FreeType and no fontconfig (the browser
# build): the dialog fonts come from an atlas, a C++ source that a native
# build writes with vektra-fontatlas from the very faces it draws with.
#
# Making the atlas, in a native build of this project:
#
#   cmake --build build/default --target vektra-font-atlas
#
# writes build/default/tools/fontatlas/vektra_font_atlas.cpp. The program
# can also be run by hand:
#
#   build/default/tools/fontatlas/vektra-fontatlas <output .cpp>
#
# and a native CMake file can add the command that writes one with
#
#   vektra_generate_font_atlas(<output .cpp>)
#
# Using the atlas, in the build without FreeType, once the library that
# holds host/gdi (vektra_host_gdi) is defined:
#
#   include(host/atlas/font_atlas.cmake)
#   vektra_use_font_atlas(vektra_host_gdi <atlas .cpp>)
#
# takes host/gdi/font_face.cpp out of the library's sources, adds
# host/atlas/*.cpp and the atlas, and drops FreeType and fontconfig from
# what it links. A relative atlas path is taken from the calling folder's
# source directory.

function(vektra_generate_font_atlas output)
  # In a sanitizer build the generator is one too; fontconfig's caches,
  # kept until exit, are no fault of a build step.
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:vektra-fontatlas> ${output}
                     DEPENDS vektra-fontatlas
                     COMMENT "Writing the font atlas ${output}"
                     VERBATIM)
endfunction()

function(vektra_use_font_atlas target atlas)
  cmake_path(ABSOLUTE_PATH atlas BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources EXCLUDE REGEX "(^|/)host/gdi/font_face\\.cpp$")
  file(GLOB reader CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.cpp)
  set_property(TARGET ${target} PROPERTY SOURCES ${sources} ${reader} ${atlas})
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries ${target} ${property})
    if(NOT libraries)
      continue()
    endif()
    list(FILTER libraries EXCLUDE REGEX "FREETYPE|FONTCONFIG|[Ff]ree[Tt]ype|[Ff]ontconfig")
    set_property(TARGET ${target} PROPERTY ${property} ${libraries})
  endforeach()
endfunction()
