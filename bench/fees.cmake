# The fee engine: 100,000 items priced from a quotation, exact beside plain doubles.
tavo_bench(bench_fees SOURCES ${CMAKE_CURRENT_LIST_DIR}/FeeBench.cpp DEPS velmore)
