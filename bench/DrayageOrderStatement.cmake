# A drayage statement by order of 400 and 4,000 goods: one order's goods taken off the goods tab
# and a data event about one line's drayage order, each against the number of goods.
tavo_bench(bench_drayage_order_statement SOURCES ${CMAKE_CURRENT_LIST_DIR}/DrayageOrderStatementBench.cpp DEPS tavo_finance)
