# A customer bill of 4,000 lines against one of 400: one line taken off the bill as the service
# confirms it, and one adjusted line refreshed, the cost at 4,000 lines over that at 400.
tavo_bench(bench_customer_bill_lines SOURCES ${CMAKE_CURRENT_LIST_DIR}/CustomerBillLinesBench.cpp DEPS tavo_finance)
