# The JNI backend of the Java facade and the JNI support the engine's Java host shares,
# built where jni.h can be found: the Android NDK, or the JDK whose javac the build uses.
# `jni_headers` carries the header directories for the other targets that need them.
file(GLOB jdk_include_dirs /usr/lib/jvm/*/include)
find_path(JNI_HEADER_DIR jni.h HINTS ${JDK_HOME}/include ${jdk_include_dirs})
if(JNI_HEADER_DIR)
  add_library(jni_headers INTERFACE)
  target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_HEADER_DIR})
  if(EXISTS ${JNI_HEADER_DIR}/linux)
    target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_HEADER_DIR}/linux)
  endif()
  file(GLOB jni_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  target_sources(engine PRIVATE ${jni_sources})
  target_link_libraries(engine PRIVATE jni_headers)
  message(STATUS "JNI backend of the Java facade: ${JNI_HEADER_DIR}")
endif()
