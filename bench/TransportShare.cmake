# The sharing helper beside its double form, the transport node's freight shared over 1,000 and
# 10,000 lines in the editor, and the goods picker's add-all over 4,040 rows beside plain moves.
tavo_bench(bench_transport_share SOURCES ${CMAKE_CURRENT_LIST_DIR}/TransportShareBench.cpp DEPS tavo_tms)
