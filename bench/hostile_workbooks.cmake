# The reader's hostile workbooks (made by the tests' generator), each read whole or refused:
#   build/bench/bench_hostile_workbooks --benchmark_filter=ZeroFormat/10000
find_package(ZLIB REQUIRED)
tavo_bench(bench_hostile_workbooks UTF8
           SOURCES ${CMAKE_CURRENT_LIST_DIR}/HostileWorkbookBench.cpp ${CMAKE_SOURCE_DIR}/tests/platform/workbook/HostileWorkbooks.cpp
                   ${CMAKE_SOURCE_DIR}/tests/platform/workbook/WorkbookFixtures.cpp
           DEPS platform ZLIB::ZLIB)
