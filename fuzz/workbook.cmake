# The workbook reader over arbitrary files (both loaders, chosen by content) and the number-format
# renderer over arbitrary codes. Short bounded runs:
#   build-fuzz/fuzz/fuzz_workbook_loader -max_total_time=60
#   build-fuzz/fuzz/fuzz_workbook_format -max_total_time=60
# Seeds: fuzz/corpus/workbook_loader (files of tests/platform/workbooks) and fuzz/corpus/workbook_format.
tavo_fuzz(fuzz_workbook_loader SOURCE ${CMAKE_CURRENT_LIST_DIR}/WorkbookLoaderFuzz.cpp DEPS platform)
tavo_fuzz(fuzz_workbook_format SOURCE ${CMAKE_CURRENT_LIST_DIR}/WorkbookFormatFuzz.cpp DEPS platform)
