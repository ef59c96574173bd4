set(TEST_LIBS platform runtime_interfaces hart_runtime datamodel_objects)
# The class-registry tests load the real data-model library from the build tree.
add_dependencies(${target} KVX_ORVEL_TULO)
target_compile_definitions(${target} PRIVATE ORVEL_DATAMODEL_LIBRARY="$<TARGET_FILE:KVX_ORVEL_TULO>")
