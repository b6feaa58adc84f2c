# The Emscripten toolchain of whatever emcc is on PATH, so that the web
# preset names no folder of a particular machine.
find_program(VEKTRA_EM_CONFIG em-config REQUIRED)
execute_process(COMMAND ${VEKTRA_EM_CONFIG} EMSCRIPTEN_ROOT
                OUTPUT_VARIABLE vektra_emscripten_root
                OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE vektra_em_config_failed)
if(vektra_em_config_failed OR NOT EXISTS "${vektra_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "em-config names no Emscripten with a CMake toolchain (got \"${vektra_emscripten_root}\")")
endif()
include("${vektra_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
