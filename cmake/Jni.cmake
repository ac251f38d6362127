# The JNI plug-in bridge off Android: it needs only jni.h to build, and its tests host a JVM and
# load the plug-in's Java side, compiled here against a stand-in of SDL's activity.
find_package(JNI COMPONENTS JVM)
find_package(Java 11 COMPONENTS Development)
if(JNI_FOUND AND Java_JAVAC_EXECUTABLE)
  set(CT_HAVE_JDK ON)
else()
  set(CT_HAVE_JDK OFF)
  message(STATUS "No JDK found: the JNI bridge is left out and the android tests skip")
endif()

# ct_jni_bridge(): the bridge in ct::services where jni.h is at hand (Android's own, or a JDK's).
function(ct_jni_bridge)
  if(ANDROID)
    # SDL hands the bridge its JNIEnv and activity.
    target_link_libraries(ct_services PRIVATE SDL2::SDL2)
  elseif(CT_HAVE_JDK)
    target_include_directories(ct_services SYSTEM PUBLIC ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  else()
    set_source_files_properties(${PROJECT_SOURCE_DIR}/src/services/JniPluginBridge.cpp
                                PROPERTIES HEADER_FILE_ONLY ON)
  endif()
endfunction()

# ct_android_tests(): tests/android as the program android_tests (label android), running the
# plug-in's Java side, compiled from the files the APK ships, in a JVM of its own; without a JDK a
# single test that reports the skip.
function(ct_android_tests)
  if(NOT CT_HAVE_JDK)
    add_test(NAME android.skipped
             COMMAND ${CMAKE_COMMAND} -E echo "android tests skipped: no JDK found (default-jdk-headless)")
    set_tests_properties(android.skipped PROPERTIES LABELS android
                         SKIP_REGULAR_EXPRESSION "android tests skipped")
    return()
  endif()
  set(plugin ${PROJECT_SOURCE_DIR}/android/app/src/main/java/com/crittertower/game)
  file(GLOB test_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/android/java/*/*/*/*.java)
  # Only the plug-in's portable part: GameApplication and AndroidDevice need the Android SDK.
  set(sources ${plugin}/GameActivity.java ${plugin}/AdNetwork.java ${plugin}/Device.java
      ${plugin}/Answer.java ${test_sources})
  set(classes ${PROJECT_BINARY_DIR}/android-classes)
  add_custom_command(OUTPUT ${classes}/built
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
    COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -Xlint:all -Werror -d ${classes} ${sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${classes}/built
    DEPENDS ${sources}
    COMMENT "Compiling the plug-in's Java side")
  add_custom_target(android_classes DEPENDS ${classes}/built)

  ct_tests(android DEPS ct::services JNI::JVM ${CMAKE_DL_LIBS})
  add_dependencies(android_tests android_classes)
  target_compile_definitions(android_tests PRIVATE CT_ANDROID_CLASSES="${classes}")
  # The tests look the answers' native method up by its exported name, as the JVM does on a phone.
  set_target_properties(android_tests PROPERTIES ENABLE_EXPORTS ON)
endfunction()
