# Helpers that turn the folder layout into targets.
include(GoogleTest)

# Where the framework's headers go when installed; a header is still included as "NAME/Header.h".
set(CT_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/critter-tower)

# ct_library(NAME DEPS ...): the sources of src/NAME as library ct::NAME; headers are included as
# "NAME/Header.h" from src/ (from CT_INSTALL_INCLUDEDIR once installed).
function(ct_library name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(headers $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
              $<INSTALL_INTERFACE:${CT_INSTALL_INCLUDEDIR}>)
  if(sources)
    add_library(ct_${name} STATIC ${sources})
    target_include_directories(ct_${name} PUBLIC ${headers})
    target_link_libraries(ct_${name} PUBLIC ${L_DEPS})
  else()
    add_library(ct_${name} INTERFACE)
    target_include_directories(ct_${name} INTERFACE ${headers})
    target_link_libraries(ct_${name} INTERFACE ${L_DEPS})
  endif()
  # Exported (cmake/Install.cmake) as ct::NAME too.
  set_target_properties(ct_${name} PROPERTIES EXPORT_NAME ${name})
  add_library(ct::${name} ALIAS ct_${name})
endfunction()

# ct_protos(NAME): src/NAME/proto/*.proto compiled into ct::NAME; a message is included as
# "NAME/proto/Message.pb.h".
function(ct_protos name)
  file(GLOB protos CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/proto/*.proto)
  set(out ${PROJECT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${out})
  target_sources(ct_${name} PRIVATE ${protos})
  # protoc names the files by their path from the project root: generated/src/NAME/proto/...
  protobuf_generate(TARGET ct_${name} LANGUAGE cpp PROTOC_OUT_DIR ${out})
  # Generated code is not ours to keep warning-free; the .pb.cc files include from ${out}.
  target_include_directories(ct_${name} SYSTEM PUBLIC $<BUILD_INTERFACE:${out}/src>
                             PRIVATE ${out})
endfunction()

# Every game and framework library, for the app's wiring.
set(CT_ALL_LIBRARIES ct::platform ct::util ct::net ct::engine ct::services ct::rules ct::playfield
    ct::effects ct::gamescreen ct::screens ct::autoplay)

# ct_tests(FOLDER DEPS ... [LABEL L]): tests/FOLDER/*.cpp as one GoogleTest program, labelled
# FOLDER (or L) in CTest, linking only DEPS (the library under test), so a test cannot lean on a
# higher layer.
# Files named *_main.cpp are helper programs that a test starts, one executable each.
function(ct_tests folder)
  cmake_parse_arguments(T "" "LABEL" "DEPS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL ${folder})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_main.cpp)
  if(helpers)
    list(REMOVE_ITEM sources ${helpers})
  endif()
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${T_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    CT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  foreach(helper ${helpers})
    get_filename_component(helper_name ${helper} NAME_WE)
    string(REPLACE "_main" "" helper_name ${helper_name})
    add_executable(${helper_name} ${helper})
    target_link_libraries(${helper_name} PRIVATE ${T_DEPS})
    add_dependencies(${target} ${helper_name})
  endforeach()
  # Case values stay out of the names: pointers in a case struct would change them every run.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES LABELS ${T_LABEL})
endfunction()

# bench/*.cpp as one Google Benchmark program, critter-bench.
function(ct_benchmarks)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(critter-bench ${sources})
  # Benchmarks share the tests' support (loopback servers, fixtures); the resource benchmarks'
  # floors call libzip and libcurl directly.
  target_include_directories(critter-bench PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(critter-bench PRIVATE ct::game benchmark::benchmark_main PkgConfig::Zip
                        CURL::libcurl PkgConfig::Httplib)
  target_compile_definitions(critter-bench PRIVATE CT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# resources/ is copied beside the executables, where the game looks for it by default, with the
# UI's font.
function(ct_copy_resources)
  add_custom_target(resources ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resources
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resources/Font
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CT_FONT_FILE}
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resources/Font/
    COMMENT "Copying resources")
endfunction()
