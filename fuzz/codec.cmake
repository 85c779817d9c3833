# The in-memory JPEG decoder over arbitrary streams: the header-only call, then a full decode
# into a buffer of the size the header asked for. Seeds: fuzz/corpus/jpeg_codec (written by
# scripts/gen-jpeg-seeds), e.g.
#   build-fuzz/fuzz/fuzz_jpeg_codec -max_total_time=60 fuzz/corpus/jpeg_codec
# The codec is compiled in on its own: it needs only the platform's JPEG layer.
tavo_fuzz(fuzz_jpeg_codec SOURCE ${CMAKE_CURRENT_LIST_DIR}/JpegCodecFuzz.cpp DEPS platform)
target_sources(fuzz_jpeg_codec PRIVATE ${CMAKE_SOURCE_DIR}/Tavo/framework/pictures/JpegCodec.cpp)
