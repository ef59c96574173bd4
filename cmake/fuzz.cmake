# libFuzzer targets over the readers of outside input (ORVEL_FUZZ builds, clang only).
#
# With ORVEL_FUZZ every library of the tree is instrumented for coverage
# (-fsanitize=fuzzer-no-link), so a target sees the code it exercises, not only its driver.
# Each target is also a CTest test: it runs for ORVEL_FUZZ_SECONDS over its seed corpus
# (kept in the repository; new inputs go to a scratch folder of the build tree), so an input
# that crashes, hangs or leaks fails the test run.
#
#   orvel_add_fuzz_target(fuzz_dtm_input
#       SOURCES fuzz_dtm_input.cpp
#       LIBS dtm_objects platform
#       CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
set(ORVEL_FUZZ_SECONDS 30 CACHE STRING "How long CTest runs each fuzz target")

if(ORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ORVEL_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(orvel_add_fuzz_target name)
  if(NOT ORVEL_FUZZ)
    return()
  endif()
  cmake_parse_arguments(FUZZ "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${FUZZ_SOURCES})
  target_link_libraries(${name} PRIVATE ${FUZZ_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${scratch})
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${ORVEL_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=4096
                   -print_final_stats=1 ${scratch} ${FUZZ_CORPUS})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()
