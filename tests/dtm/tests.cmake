set(TEST_LIBS platform fdt_interfaces hart_runtime dtm_objects)
