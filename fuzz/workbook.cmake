# The workbook reader over arbitrary files (both loaders, chosen by content) and the number-format
# renderer over arbitrary codes. Short bounded runs:
#   build-fuzz/fuzz/fuzz_workbook_loader -max_total_time=60
#   build-fuzz/fuzz/fuzz_workbook_format -max_total_time=60
# Seeds for the loader: fuzz/corpus/workbook (files of tests/platform/workbooks).
tavo_fuzz(fuzz_workbook_loader SOURCE ${CMAKE_CURRENT_LIST_DIR}/WorkbookLoaderFuzz.cpp DEPS platform)
tavo_fuzz(fuzz_workbook_format SOURCE ${CMAKE_CURRENT_LIST_DIR}/WorkbookFormatFuzz.cpp DEPS platform)
