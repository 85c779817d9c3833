# The batch transfer of 1,000 and 10,000 waybills: added through the picker, shared and saved,
# and the share step beside the sharing helper on plain rows.
tavo_bench(bench_batch_transfer SOURCES ${CMAKE_CURRENT_LIST_DIR}/BatchTransferBench.cpp DEPS tavo_tms)
