# The game library as a Java VM loads it: the export test (nm) and the JVM contract test.
# The contract test's Java side (java/: the stand-in activity and the test; cobalto/ and
# cobalto-without-unique-id/: two versions of the ad-mediation SDK's class) is compiled
# with javac; each scenario runs in its own JVM with -Xcheck:jni (run_contract.sh).
if(NOT TARGET emberfox_library)
  return()
endif()

add_test(NAME library.exports COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/exports.sh $<TARGET_FILE:emberfox_library>)

# A sanitized library would need the sanitizer's runtime inside the JVM.
if(ENABLE_SANITIZERS OR ENABLE_TSAN OR NOT TARGET emberfox)
  return()
endif()

include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -Xlint:all)
if(WARNINGS_AS_ERRORS)
  list(APPEND CMAKE_JAVA_COMPILE_FLAGS -Werror)
endif()
set(jvm_dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB_RECURSE jvm_contract_sources CONFIGURE_DEPENDS ${jvm_dir}/java/*.java)
add_jar(jvm_contract_jar SOURCES ${jvm_contract_sources} INCLUDE_JARS engine_host_jar OUTPUT_NAME jvm-contract)
add_jar(jvm_cobalto_jar SOURCES ${jvm_dir}/cobalto/jp/foxden/Cobalto/Cobalto.java
        INCLUDE_JARS jvm_contract_jar OUTPUT_NAME cobalto)
add_jar(jvm_cobalto_without_unique_id_jar SOURCES ${jvm_dir}/cobalto-without-unique-id/jp/foxden/Cobalto/Cobalto.java
        INCLUDE_JARS jvm_contract_jar OUTPUT_NAME cobalto-without-unique-id)

get_target_property(engine_host_jar_file engine_host_jar JAR_FILE)
get_target_property(jvm_contract_jar_file jvm_contract_jar JAR_FILE)
get_target_property(jvm_cobalto_jar_file jvm_cobalto_jar JAR_FILE)
get_target_property(jvm_cobalto_without_unique_id_jar_file jvm_cobalto_without_unique_id_jar JAR_FILE)

# add_jvm_contract_test(SCENARIO SAVE NAME [AFTER NAME] [COBALTO none|without_unique_id])
# SAVE and AFTER name scripts in jvm/saves/.
function(add_jvm_contract_test scenario)
  cmake_parse_arguments(arg "" "SAVE;AFTER;COBALTO" "" ${ARGN})
  set(classpath ${jvm_contract_jar_file} ${engine_host_jar_file})
  if(NOT arg_COBALTO)
    list(APPEND classpath ${jvm_cobalto_jar_file})
  elseif(arg_COBALTO STREQUAL "without_unique_id")
    list(APPEND classpath ${jvm_cobalto_without_unique_id_jar_file})
  endif()
  list(JOIN classpath ":" classpath)
  set(after)
  if(arg_AFTER)
    set(after ${jvm_dir}/saves/${arg_AFTER}.script)
  endif()
  add_test(NAME jvm.${scenario}
           COMMAND bash ${jvm_dir}/run_contract.sh ${Java_JAVA_EXECUTABLE} ${classpath}
                   $<TARGET_FILE_DIR:emberfox_library> ${PROJECT_SOURCE_DIR}/assets $<TARGET_FILE:emberfox>
                   ${scenario} ${jvm_dir}/saves/${arg_SAVE}.script ${after})
  set_tests_properties(jvm.${scenario} PROPERTIES TIMEOUT 300)
endfunction()

add_jvm_contract_test(launch_after_the_tutorial SAVE returning_player_with_ads)
add_jvm_contract_test(door_and_ranking SAVE ranked_player AFTER ranked_player.after)
add_jvm_contract_test(pause_and_resume SAVE raided_player AFTER raided_player.after)
add_jvm_contract_test(share_from_another_thread SAVE returning_player AFTER shared_player.after)
add_jvm_contract_test(java_methods_that_throw SAVE returning_player)
add_jvm_contract_test(missing_class SAVE returning_player COBALTO none)
add_jvm_contract_test(missing_method SAVE returning_player COBALTO without_unique_id)
add_jvm_contract_test(many_calls SAVE returning_player)
add_jvm_contract_test(calls_the_host_refuses SAVE returning_player)
