# The transport order's info page: 400 and 4,000 waybills added to a new LTL order, then the save
# body from the route tree beside the same body built straight from the records.
tavo_bench(bench_transport_order UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/TransportOrderBench.cpp DEPS tavo_tms)
