#pragma once
// Where each accounting item of a listing goes in the tree: after its parent (the first item
// whose code is its parent code), or at the top level when it has no parent code or its parent
// is not among the items. Built once over the whole listing, with the codes in a hash index, so
// the cost grows with the items and not with their order.

#include <cstddef>
#include <string>
#include <vector>

struct AccountingItemPlace {
    size_t item = 0;       // index into the listing
    long long parent = -1; // index of the parent item, -1 at the top level
};

struct AccountingItemKey {
    std::string code;
    std::string parentCode;
};

// Parents come before their children; siblings keep the listing's order. An item whose chain
// of parents loops back on itself starts at the top level where the loop is first met.
[[nodiscard]] std::vector<AccountingItemPlace>
PlaceAccountingItems(const std::vector<AccountingItemKey>& items);
