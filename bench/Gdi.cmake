# Painting through the drawing layer beside the same work in plain Qt.
find_package(Qt6 REQUIRED COMPONENTS Gui)
tavo_bench(bench_gdi SOURCES ${CMAKE_CURRENT_LIST_DIR}/GdiPaintBench.cpp DEPS platform Qt6::Gui)
