# A T-order customer statement of 1,000 and 20,000 lines: an adjustment typed in one line, a
# data event about one line's T order and a picked line removed, each against the number of lines.
tavo_bench(bench_partner_statement SOURCES ${CMAKE_CURRENT_LIST_DIR}/PartnerStatementBench.cpp DEPS tavo_finance)
