# The template XML reader: build-fuzz/fuzz/fuzz_xml_reader -max_total_time=30
tavo_fuzz(fuzz_xml_reader SOURCE ${CMAKE_CURRENT_LIST_DIR}/XmlReaderFuzz.cpp DEPS tavo_base)
