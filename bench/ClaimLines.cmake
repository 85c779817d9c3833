# A claim of 4,000 lines against one of 400: one line's quantity edited, its amount and the claim
# amount worked out again, the cost at 4,000 lines over that at 400.
tavo_bench(bench_claim_lines SOURCES ${CMAKE_CURRENT_LIST_DIR}/ClaimLinesBench.cpp DEPS tavo_finance)
