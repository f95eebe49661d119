# The JNI backend of the Java facade, built only where jni.h can be found (the
# Android NDK, or a JDK on the desktop, where it compiles but is not used).
file(GLOB jdk_include_dirs /usr/lib/jvm/*/include)
find_path(JNI_HEADER_DIR jni.h HINTS ${jdk_include_dirs})
if(JNI_HEADER_DIR)
  file(GLOB jni_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  target_sources(engine PRIVATE ${jni_sources})
  target_include_directories(engine SYSTEM PRIVATE ${JNI_HEADER_DIR})
  if(EXISTS ${JNI_HEADER_DIR}/linux)
    target_include_directories(engine SYSTEM PRIVATE ${JNI_HEADER_DIR}/linux)
  endif()
  message(STATUS "JNI backend of the Java facade: ${JNI_HEADER_DIR}")
endif()
