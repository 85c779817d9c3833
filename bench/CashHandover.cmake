# The cash hand-over sheet with 400 and 4,000 receipts: one receipt added from the picker's
# result and removed again; the cost at 4,000 over that at 400 (same run) shows whether a change
# of one row stays independent of the rows listed.
tavo_bench(bench_cash_handover UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/CashHandoverBench.cpp DEPS tavo_finance)
