# Fails when docs/reference.lua no longer says what the class descriptions publish.
execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE generated RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gamereference failed: ${result}")
endif()
file(READ "${REFERENCE}" written)
if(NOT generated STREQUAL written)
  message(FATAL_ERROR "docs/reference.lua is out of date: run ./dev reference")
endif()
