# 客户管理 with 2,000 and 20,000 customers hearing that one customer changed.
tavo_bench(bench_customer_list SOURCES ${CMAKE_CURRENT_LIST_DIR}/CustomerListBench.cpp DEPS tavo_admin)
