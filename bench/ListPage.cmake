# A list page showing one large reply beside a plain QTableView over a QAbstractTableModel: parse
# the JSON text, fill with formatting and row colours, paint the first screen.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
tavo_bench(bench_list_page UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListPageBench.cpp
           DEPS tavo_framework Qt6::Core Qt6::Gui Qt6::Widgets)
