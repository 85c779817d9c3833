# The drayage editor's fee keystroke on 1,000 and 5,000 lines beside the sharing helper on arrays,
# and a data event on the run list at 400 and 4,000 runs.
tavo_bench(bench_drayage UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/DrayageBench.cpp DEPS tavo_tms)
