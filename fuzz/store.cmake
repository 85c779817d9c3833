# The page reader of a damaged store over arbitrary files: it must end, within time and memory of
# the order of the file's size, whatever the pages point at. Seeds: fuzz/corpus/store_pages
# (scripts/gen-fuzz-seeds), e.g.
#   build-fuzz/fuzz/fuzz_store_pages -max_total_time=60 fuzz/corpus/store_pages
# The reader is compiled in on its own: it needs only SQLite's header.
tavo_fuzz(fuzz_store_pages SOURCE ${CMAKE_CURRENT_LIST_DIR}/StorePagesFuzz.cpp DEPS)
target_sources(fuzz_store_pages PRIVATE ${CMAKE_SOURCE_DIR}/Tavo/store/StoreSalvage.cpp)
target_include_directories(fuzz_store_pages PRIVATE ${CMAKE_SOURCE_DIR})
