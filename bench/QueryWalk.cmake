# 查询 on 运单管理 with a 1 MB list, from the click's release to the last large paint: the whole
# program offscreen against the stand-in (the walkthroughs' harness) beside a plain Qt program of
# a QTableView, QNetworkAccessManager and QJsonDocument fetching the same reply from it.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network)
set(walks ${CMAKE_SOURCE_DIR}/tests/walkthrough)
set(harness ${CMAKE_SOURCE_DIR}/tests/harness)
# The fonts file the tests' CMake list writes (cmake/TestFonts.cmake).
set(fonts_conf ${CMAKE_BINARY_DIR}/tests/fonts.conf)
tavo_bench(bench_query_walk UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryWalkBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QueryWalkProgram.cpp ${walks}/Walkthrough.cpp ${CMAKE_CURRENT_LIST_DIR}/QueryWalkScreen.cpp ${harness}/TestDay.cpp ${harness}/PinnedMachine.cpp
    DEPS tavo_core tavo_excel tavo_workspace tavo_tms tavo_wms tavo_finance tavo_print tavo_media tavo_fleet
         tavo_admin tavo_pss tavo_dormant tavo_test_support GTest::gtest Qt6::Core Qt6::Gui Qt6::Widgets
         Qt6::Network)
# The walk reads the text it clicks as the harness's own fonts draw it, and the stand-in starts from
# the build's seeded books.
set_source_files_properties(${harness}/PinnedMachine.cpp PROPERTIES
    COMPILE_DEFINITIONS "TAVO_TEST_FONTS_CONF=\"${fonts_conf}\"")
# The walk's side and its harness are compiled as the walkthroughs are: their texts in the program's
# code page (Qt's headers, in the peer's source, compile only as UTF-8).
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/QueryWalkProgram.cpp ${walks}/Walkthrough.cpp
    PROPERTIES COMPILE_OPTIONS -fexec-charset=GBK)
add_dependencies(bench_query_walk tavo_seeded_books_image)
