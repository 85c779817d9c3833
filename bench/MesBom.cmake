# The design bill of materials of one goods item listed by its manager: 1,000 and 4,000 lines
# arriving in replies of 40, the whole load timed at each size in one run.
tavo_bench(bench_mes_bom SOURCES ${CMAKE_CURRENT_LIST_DIR}/MesBomBench.cpp DEPS tavo_pss)
