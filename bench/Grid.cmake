# The data grid beside a plain QTableView over a QAbstractTableModel: fill, positional reads,
# sort, filter, painting one screen and scrolling.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
tavo_bench(bench_grid UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/GridBench.cpp
           DEPS tavo_controls Qt6::Core Qt6::Gui Qt6::Widgets)
