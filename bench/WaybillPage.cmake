# The waybill management page with 100,000 waybills beside the list-page base's plain page and a
# QTableView on the same rows: the fill, a data event's row, select-all with button states, the
# row menu and the last page; the departure stock page taking a quarter of its rows as events.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
tavo_bench(bench_waybill_page UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/WaybillPageBench.cpp
           DEPS tavo_tms Qt6::Core Qt6::Gui Qt6::Widgets)
