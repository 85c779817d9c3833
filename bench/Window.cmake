# Posting and dispatching window messages, and painting a full-screen window, beside the same
# work in plain Qt.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
tavo_bench(bench_window UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowBench.cpp
           DEPS platform Qt6::Core Qt6::Gui Qt6::Widgets)
