set(TEST_LIBS platform runtime_interfaces hart_runtime)
