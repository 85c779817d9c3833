# Labels through the form printer to a PDF beside the same marks painted straight onto a PDF.
find_package(Qt6 REQUIRED COMPONENTS Gui)
tavo_bench(bench_print UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintBench.cpp
           DEPS tavo_framework Qt6::Gui PkgConfig::QRENCODE)
