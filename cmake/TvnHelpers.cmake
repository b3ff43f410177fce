# Common compile settings for every target of the project.
function(tvn_target_defaults target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wshadow -Wnon-virtual-dtor>
    $<$<COMPILE_LANGUAGE:C>:-Wall -Wextra>)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# Includes every *.cmake fragment of the calling folder, in name order.
macro(tvn_include_fragments)
  file(GLOB _tvn_fragments CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cmake")
  list(SORT _tvn_fragments)
  foreach(_f IN LISTS _tvn_fragments)
    include(${_f})
  endforeach()
endmacro()

# tvn_add_gtest(name SOURCES ... [LIBS ...])
# One GoogleTest executable whose cases are registered with CTest one by one.
include(GoogleTest)
function(tvn_add_gtest name)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  tvn_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    TVN_SHARED_DIR="${TVN_SHARED_DIR}"
    TVN_BUILD_DIR="${PROJECT_BINARY_DIR}")
  # SERIAL: tests that run the program in real time, alone, so that a loaded
  # machine cannot make its sound fall behind.
  set(serial "")
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 ${serial})
endfunction()
