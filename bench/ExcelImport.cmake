# Reading a 30-column waybill workbook of 1,000 and 10,000 rows, .xls and .xlsx, beside libfreexl
# and a bare inflate and XML pass.
find_package(Qt6 REQUIRED COMPONENTS Core)
find_package(ZLIB REQUIRED)
find_library(FREEXL_LIBRARY freexl)
if(FREEXL_LIBRARY)
    tavo_bench(bench_excel_import UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExcelImportBench.cpp
               DEPS tavo_excel Qt6::Core ZLIB::ZLIB ${FREEXL_LIBRARY})
endif()
