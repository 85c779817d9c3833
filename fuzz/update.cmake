# The update manifest reader and the package unpacker, compiled in on their own (they need only
# the foundation, libsodium and zlib):
#   build-fuzz/fuzz/fuzz_update_package -max_total_time=30 fuzz/corpus/update_package
tavo_fuzz(fuzz_update_package SOURCE ${CMAKE_CURRENT_LIST_DIR}/UpdatePackageFuzz.cpp
          DEPS tavo_base PkgConfig::SODIUM ZLIB::ZLIB)
target_sources(fuzz_update_package PRIVATE ${CMAKE_SOURCE_DIR}/Tavo/core/update/UpdateManifest.cpp
               ${CMAKE_SOURCE_DIR}/Tavo/core/update/UpdatePackage.cpp)
