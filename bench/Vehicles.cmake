# The vehicle list with 1,000 and 10,000 vehicles: a data event's row merged by its id on each.
tavo_bench(bench_vehicles UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/VehicleListBench.cpp DEPS tavo_fleet)
