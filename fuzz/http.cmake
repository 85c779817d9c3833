# HTTP reply parser and URI parser.
tavo_fuzz(fuzz_http_response SOURCE ${CMAKE_CURRENT_LIST_DIR}/HttpResponseFuzz.cpp DEPS tavo_base)
tavo_fuzz(fuzz_uri_parse SOURCE ${CMAKE_CURRENT_LIST_DIR}/UriParseFuzz.cpp DEPS tavo_base)
