# The role page's rights catalogue with 250 and 1,000 rights: one module ticked and unticked.
tavo_bench(bench_admin_roles UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/AdminRolesBench.cpp DEPS tavo_admin)
