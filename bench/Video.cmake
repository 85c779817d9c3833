# The camera's frame path: I420 to 32-bit RGB beside libyuv's conversion, and one whole frame from
# the camera's sample to the preview's picture.
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_library(LIBYUV_LIBRARY yuv REQUIRED)
find_path(LIBYUV_INCLUDE libyuv.h REQUIRED)
tavo_bench(bench_video UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/VideoBench.cpp DEPS tavo_media Qt6::Gui ${LIBYUV_LIBRARY})
target_include_directories(bench_video PRIVATE ${LIBYUV_INCLUDE})
