# The table registry: loading the whole data dictionary, as every start-up and login does.
tavo_bench(bench_schema SOURCES ${CMAKE_CURRENT_LIST_DIR}/SchemaBench.cpp DEPS tavo_schema)
