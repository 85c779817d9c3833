# The in-memory JPEG decoder over arbitrary streams: the header-only call, then a full decode
# into a buffer of the size the header asked for.
tavo_fuzz(fuzz_jpeg_codec SOURCE ${CMAKE_CURRENT_LIST_DIR}/JpegCodecFuzz.cpp DEPS tavo_framework)
