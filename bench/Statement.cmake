# A customer statement of 1,000 and 10,000 waybill lines: its totals in exact fixed point against
# a big-integer reference, the statement dialog built from a picker and loaded from replies, and
# its fill beside a framework list page on the same rows and a QTableView reading the same texts.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
tavo_bench(bench_statement UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/StatementBench.cpp
           DEPS tavo_finance Qt6::Core Qt6::Gui Qt6::Widgets)
