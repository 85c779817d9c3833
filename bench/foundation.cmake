# Foundation: the JSON tree beside nlohmann/json, Base64 and MD5 beside plain reference loops, and
# text conversion beside iconv and ICU.
find_package(nlohmann_json REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
tavo_bench(bench_foundation
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FoundationBench.cpp
    DEPS tavo_base nlohmann_json::nlohmann_json ICU::uc)
