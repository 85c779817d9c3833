# The location map at 1,000 and 10,000 locations: layout with the first paint of the whole map,
# one click (the two cells it changes), and a 2,000-row stock reply read into the cells.
tavo_bench(bench_location_map SOURCES ${CMAKE_CURRENT_LIST_DIR}/LocationMapBench.cpp DEPS tavo_wms)
