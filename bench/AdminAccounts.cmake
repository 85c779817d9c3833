# The account page merging one reply item into its list by user name, at 500 and at 5,000
# accounts.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
tavo_bench(bench_admin_accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/AdminAccountMergeBench.cpp
           DEPS tavo_admin Qt6::Core Qt6::Gui Qt6::Widgets)
