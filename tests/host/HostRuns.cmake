# Whole runs of the emberfox executable: the demo and the test scripts, two runs that
# must print the same bytes, a refused script that must leave the save alone, folders
# named relative to the current directory, and the window under a virtual X server.
set(host_runs ${CMAKE_CURRENT_BINARY_DIR}/host-runs)

add_test(NAME host.run.demo
         COMMAND emberfox --headless --script ${PROJECT_SOURCE_DIR}/hosts/demo.script --screenshots ${host_runs}/demo)

file(GLOB host_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/scripts/*.script)
foreach(script IN LISTS host_scripts)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME host.script.${name}
           COMMAND emberfox --headless --script ${script} --screenshots ${host_runs}/${name})
endforeach()

add_test(NAME host.run.same_seed_same_output
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/same_seed_same_output.sh $<TARGET_FILE:emberfox>
                 ${PROJECT_SOURCE_DIR}/hosts/demo.script)
add_test(NAME host.run.bad_line_leaves_the_save
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/bad_line_leaves_the_save.sh $<TARGET_FILE:emberfox>)
add_test(NAME host.run.size_limit_keeps_the_save
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/size_limit_keeps_the_save.sh $<TARGET_FILE:emberfox>)
add_test(NAME host.run.relative_folders
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/relative_folders.sh $<TARGET_FILE:emberfox> ${PROJECT_SOURCE_DIR})
add_test(NAME host.run.window_under_xvfb
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/window_under_xvfb.sh $<TARGET_FILE:emberfox>)
# 77: xvfb is not installed and cannot be.
set_tests_properties(host.run.window_under_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
