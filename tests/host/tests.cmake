# End-to-end runs of the built command-line host: the tests start the binary itself.
set(TEST_LIBS "")
add_dependencies(${target} orvel_host KVX_ORVEL_TULO)
target_compile_definitions(${target} PRIVATE ORVEL_HOST="$<TARGET_FILE:orvel_host>")
