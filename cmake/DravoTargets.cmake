# dravo_library(NAME DIR [DEPS ...])
# A static library of every .cpp below DIR (an interface library while DIR is empty).
function(dravo_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_INCLUDES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_PUBLIC_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dravo_test(NAME DIR [RECURSE] LIBS ...)
# One GoogleTest binary of every .cpp in DIR (and its sub-folders with RECURSE),
# each case registered with CTest; DIR is on the include path for its fixtures.
function(dravo_test name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${dir})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} dravo_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "DRAVO_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()

# dravo_layer(NAME DIRS folder... [DEPS ...])
# One layer of the system: a static library of every .cpp below the named folders of
# Classes/, linking DEPS (the layers below it and outside libraries). Its sources may
# include the headers of its own folders and of the layers it links, directly or not;
# tests/layers checks that against every #include line.
function(dravo_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(srcs "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Classes/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Classes)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  list(TRANSFORM ARG_DIRS PREPEND Classes/ OUTPUT_VARIABLE roots)
  dravo_layer_folders(${name} PREFIXES ${ARG_DIRS} ROOTS ${roots} DEPS ${ARG_DEPS})
endfunction()

# dravo_layer_folders(NAME PREFIXES prefix... ROOTS folder... [DEPS ...])
# Records what the include check needs of a library: the include prefixes it owns
# ("core" for "core/Settings.h"), the source folders it is built from, and the
# prefixes it may include: its own and those of the layers in DEPS, transitively.
function(dravo_layer_folders name)
  cmake_parse_arguments(ARG "" "" "PREFIXES;ROOTS;DEPS" ${ARGN})
  set(allowed ${ARG_PREFIXES})
  foreach(dep ${ARG_DEPS})
    get_property(below GLOBAL PROPERTY DRAVO_LAYER_ALLOWED_${dep})
    list(APPEND allowed ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY DRAVO_LAYER_ALLOWED_${name} ${allowed})
  set_property(GLOBAL PROPERTY DRAVO_LAYER_PREFIXES_${name} ${ARG_PREFIXES})
  set_property(GLOBAL PROPERTY DRAVO_LAYER_ROOTS_${name} ${ARG_ROOTS})
  set_property(GLOBAL APPEND PROPERTY DRAVO_LAYERS ${name})
endfunction()
