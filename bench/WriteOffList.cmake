# 大车核销 listing 400 and 4,000 transport orders in one binary: the change event of one order,
# its row re-read and merged by id, re-formatted and repainted.
tavo_bench(bench_write_off_list UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/WriteOffListBench.cpp DEPS tavo_finance)
