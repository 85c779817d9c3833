# The fee engine over arbitrary rate records and quantities. A short bounded run:
#   build-fuzz/fuzz/fuzz_fee_engine -max_total_time=60
tavo_fuzz(fuzz_fee_engine SOURCE ${CMAKE_CURRENT_LIST_DIR}/FeeEngineFuzz.cpp DEPS velmore)
