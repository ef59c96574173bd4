# A small in-process server library the class-registry tests register and load.
add_library(test_inproc_server SHARED ${dir}/inproc_server.cc)
target_include_directories(test_inproc_server PRIVATE ${dir})
target_link_libraries(test_inproc_server PRIVATE platform)
add_dependencies(${target} test_inproc_server)
target_compile_definitions(${target} PRIVATE TEST_INPROC_SERVER_PATH="$<TARGET_FILE:test_inproc_server>")
set(TEST_LIBS platform)
