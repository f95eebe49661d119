# The game played through the headless runner on hostile copies of the shipped
# settings tree (tests/hostile/hostile_settings.py), four runs at a time.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "python3 not found: the hostile settings runs are not run")
  return()
endif()
add_test(NAME host.hostile_settings
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/hostile_settings.py
                 --emberfox $<TARGET_FILE:emberfox> --assets ${PROJECT_SOURCE_DIR}/assets --jobs 4)
# Four runs at a time: CTest counts it as four of its jobs.
set_tests_properties(host.hostile_settings PROPERTIES TIMEOUT 1500 PROCESSORS 4
                     ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
