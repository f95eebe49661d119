# Regenerates a generator's output into FRESH and fails when it differs from
# COMMITTED. GENERATOR is the generator script; COMMITTED its committed output.
execute_process(COMMAND ${PYTHON} ${GENERATOR} --output ${FRESH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed")
endif()
file(READ ${COMMITTED} committed HEX)
file(READ ${FRESH} fresh HEX)
if(NOT committed STREQUAL fresh)
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes: run it and commit")
endif()
