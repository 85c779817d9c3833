# The waybill import through the whole program's dialog against the service's stand-in on
# loopback, driven by the walkthrough harness, beside the sample list page filled with the same
# rows. Run with QT_QPA_PLATFORM=offscreen.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
find_package(ZLIB REQUIRED)
add_executable(bench_excel_import_dialog ${CMAKE_CURRENT_LIST_DIR}/ExcelImportDialogBench.cpp
               ${CMAKE_SOURCE_DIR}/tests/walkthrough/Walkthrough.cpp ${CMAKE_SOURCE_DIR}/tests/walkthrough/WalkScreen.cpp
               ${CMAKE_SOURCE_DIR}/tests/walkthrough/WalkScreenOfTest.cpp)
target_link_libraries(bench_excel_import_dialog PRIVATE tavo_core tavo_excel tavo_workspace tavo_tms tavo_wms
                      tavo_finance tavo_print tavo_media tavo_fleet tavo_admin tavo_pss tavo_test_support
                      ZLIB::ZLIB Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest_main)
tavo_gbk_literals(bench_excel_import_dialog)
tavo_keep_pages(bench_excel_import_dialog)
