# End-to-end runs of the built command-line host: the tests start the binary itself. The
# host's core (script reader, dialog) is also tested in-process.
set(TEST_LIBS orvel_host_core)
add_dependencies(${target} orvel_host KVX_ORVEL_TULO)
target_compile_definitions(${target} PRIVATE ORVEL_HOST="$<TARGET_FILE:orvel_host>")
