# Fails when docs/reference.lua no longer says what the class descriptions publish, or what the headers say of it.
execute_process(COMMAND "${PROGRAM}"
                COMMAND "${PYTHON}" -B "${WRITER}" --build "${BUILD}"
                OUTPUT_VARIABLE generated RESULTS_VARIABLE results)
if(NOT results STREQUAL "0;0")
  message(FATAL_ERROR "writing the reference failed: ${results}")
endif()
file(READ "${REFERENCE}" written)
if(NOT generated STREQUAL written)
  message(FATAL_ERROR "docs/reference.lua is out of date: run ./dev reference")
endif()
