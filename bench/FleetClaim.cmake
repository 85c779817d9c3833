# The fleet's dispatch-order picker and operating-expense claim filled by 1,000 and 4,000 rows in
# chunks: the load at 4,000 over that at 1,000.
tavo_bench(bench_fleet_claim SOURCES ${CMAKE_CURRENT_LIST_DIR}/FleetClaimBench.cpp DEPS tavo_fleet)
