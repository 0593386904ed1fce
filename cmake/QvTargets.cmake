# qv_add_folder(<folder>)
#   Adds a folder of the project (relative to the current source folder); a folder without its
#   CMakeLists.txt stops the configuration.
function(qv_add_folder folder)
  if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
    message(FATAL_ERROR "The project folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder} has no CMakeLists.txt")
  endif()
  add_subdirectory(${folder})
endfunction()

# qv_link_into_every_binary(<folder> <object library>)
#   Links the object library into every executable and shared library defined in the folder
#   and the folders below it (call it once all of them are added), except a target whose
#   property QV_OWN_NEW_DELETE is set: it defines new and delete itself.
function(qv_link_into_every_binary folder objects)
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(own ${target} QV_OWN_NEW_DELETE)
    if(own)
      continue()
    endif()
    if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      target_link_libraries(${target} PRIVATE ${objects})
    endif()
  endforeach()
  get_property(folders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    qv_link_into_every_binary("${sub}" ${objects})
  endforeach()
endfunction()

# qv_unity_build(<target>)
#   Compiles the target's sources in batches of QV_UNITY_BATCH files, one translation unit each
#   (a unity build): most of a source's compile time goes to parsing the headers it shares with
#   its neighbours, which a batch parses once. Batches keep several compilers busy on a large
#   target. The debugging information still names each original file and line.
#   Only for code without module registrations (platform/rtl/ModuleRegistry.h): a program links
#   a library's batch whole, so a unity build of such a library would bring modules into programs
#   that never use them, and start them. QV_UNITY_BUILD=OFF compiles every source on its own, to
#   check that each includes what it uses.
option(QV_UNITY_BUILD "Compile the libraries' sources in batches (unity build)" ON)
set(QV_UNITY_BATCH 6 CACHE STRING "Sources per translation unit of a unity build")
function(qv_unity_build target)
  if(QV_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QV_UNITY_BATCH})
  endif()
endfunction()

# qv_library(<name> [sources...] [LIBS <targets...>])
#   One library per folder. A folder without sources yet gets an interface target,
#   so that others can already name it.
function(qv_library name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS)
    add_library(${name} STATIC ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_LIBS})
  endif()
endfunction()

# qv_test(<name> SOURCES <files...> [LIBS <targets...>] [DISPLAY] [ENVIRONMENT <VAR=value>]
#         [TIMEOUT <seconds>] [RESOURCE_LOCK <name>])
#   A GoogleTest executable whose cases CTest discovers when the tests run; it links the tests'
#   shared support (tests/support).
#   Under Wine each case runs through scripts/wine-test and takes one "wine" resource: with the
#   resource file of qv_wine_up (scripts/test passes it), a Wine environment of its own with
#   its own display, so cases run side by side. DISPLAY marks tests that show windows: without
#   that file they wait for each other on the one display.
#   ENVIRONMENT sets one variable for the test's process. TIMEOUT is each case's limit (120 s
#   unless given). RESOURCE_LOCK names something outside the Wine environments that the cases
#   share (a file they fill), so CTest runs them one after another. Under Wine every case
#   requires the fixture "wine_prefix", whose clean-up test checks the build's prefix after the
#   tests (tests/tools/CMakeLists.txt). Every case's output is read for GoogleTest's mark of a
#   skip (QV_GTEST_SKIPPED), so CTest reports a skipped case as skipped, not passed. The
#   program's main comes from test_support (TestMain.cpp). Each case carries its program's name
#   as a label, so `ctest -L '^engine_tests$'` runs one program's cases.
set(QV_GTEST_SKIPPED "\\[  SKIPPED \\]")
function(qv_test name)
  cmake_parse_arguments(arg "DISPLAY" "ENVIRONMENT;TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gmock test_support ${arg_LIBS})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set(props TIMEOUT ${arg_TIMEOUT} SKIP_REGULAR_EXPRESSION "${QV_GTEST_SKIPPED}" LABELS ${name})
  if(arg_RESOURCE_LOCK)
    list(APPEND props RESOURCE_LOCK ${arg_RESOURCE_LOCK})
  endif()
  set(environment ${arg_ENVIRONMENT})
  if(CMAKE_CROSSCOMPILING)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/wine-test")
    # SampleAfterTheTests (tests/tools) checks the prefix after every test that requires this.
    list(APPEND props RESOURCE_GROUPS wine:1 FIXTURES_REQUIRED wine_prefix)
    if(arg_DISPLAY)
      list(APPEND environment QV_WINDOW_TEST=1)
    endif()
  endif()
  if(environment)
    list(APPEND props ENVIRONMENT "${environment}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY "$<TARGET_FILE_DIR:${name}>"
    PROPERTIES ${props})
endfunction()
