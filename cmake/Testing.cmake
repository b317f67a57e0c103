# orvask_add_gtest(NAME SOURCES... [LIBS libs...])
# One test program per folder; ctest runs it whole (under Wine for the cross
# build), and each program leaves a GoogleTest XML report for the summary.
function(orvask_add_gtest name)
  # The fuzz build has no GoogleTest: test programs are left out of it.
  if(ORVASK_FUZZ)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  # The WebAssembly build has no GoogleTest either; the test programs stay
  # declared, so their folders' settings apply, but are never built there.
  if(EMSCRIPTEN)
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${T_SOURCES})
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  if(WIN32)
    target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest_main)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
endfunction()
