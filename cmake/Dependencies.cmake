# Third-party packages, all from Debian (installed by scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(Freetype REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(GTest REQUIRED)
# The JDK (default-jdk-headless): javac builds the Java side of the engine's host, and
# the JVM tests run on its java. Without it the game library for Java and its tests
# are left out.
find_package(Java 11 COMPONENTS Development Runtime)
if(Java_JAVAC_EXECUTABLE)
  # The JDK that javac belongs to: its JNI headers and its JVM library.
  get_filename_component(javac_path ${Java_JAVAC_EXECUTABLE} REALPATH)
  get_filename_component(jdk_bin ${javac_path} DIRECTORY)
  get_filename_component(JDK_HOME ${jdk_bin} DIRECTORY)
endif()
if(BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
