#include "Tavo/finance/accountingitems/AccountingItemTree.h"

#include <unordered_map>

std::vector<AccountingItemPlace> PlaceAccountingItems(const std::vector<AccountingItemKey>& items)
{
    const size_t count = items.size();
    std::unordered_map<std::string, size_t> byCode;
    byCode.reserve(count);
    for (size_t index = 0; index < count; ++index)
        (void)byCode.emplace(items[index].code, index);

    std::vector<long long> parentOf(count, -1);
    std::vector<std::vector<size_t>> childrenOf(count);
    for (size_t index = 0; index < count; ++index) {
        const std::string& parentCode = items[index].parentCode;
        if (parentCode.empty())
            continue;
        const auto found = byCode.find(parentCode);
        if (found == byCode.end() || found->second == index)
            continue;
        parentOf[index] = static_cast<long long>(found->second);
        childrenOf[found->second].push_back(index);
    }

    std::vector<AccountingItemPlace> placed;
    placed.reserve(count);
    std::vector<bool> done(count, false);
    std::vector<size_t> stack;
    // Depth first from one root; an explicit stack keeps deep charts off the call stack.
    const auto placeFrom = [&](size_t root, long long rootParent) {
        stack.assign(1, root);
        done[root] = true;
        std::vector<long long> parents(1, rootParent);
        while (!stack.empty()) {
            const size_t at = stack.back();
            const long long parent = parents.back();
            stack.pop_back();
            parents.pop_back();
            placed.push_back({at, parent});
            const std::vector<size_t>& children = childrenOf[at];
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (done[*child])
                    continue;
                done[*child] = true;
                stack.push_back(*child);
                parents.push_back(static_cast<long long>(at));
            }
        }
    };
    for (size_t index = 0; index < count; ++index)
        if (parentOf[index] < 0 && !done[index])
            placeFrom(index, -1);
    // What is left hangs from a loop of parents: it starts at the top level.
    for (size_t index = 0; index < count; ++index)
        if (!done[index])
            placeFrom(index, -1);
    return placed;
}
