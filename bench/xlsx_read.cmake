# Reading a 30-column waybill .xlsx of 10,000 to 100,000 rows beside expat (libexpat1-dev).
find_package(ZLIB REQUIRED)
find_package(EXPAT QUIET)
if(EXPAT_FOUND)
    tavo_bench(bench_xlsx_read UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/XlsxReadBench.cpp
               DEPS platform ZLIB::ZLIB EXPAT::EXPAT)
endif()
