/*
 * Collects page rows in one store and counts each change, so readers can tell when their copy is
 * stale.
 */
#include "Tavo/framework/dialog/PageRows.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

struct PageRowStore {
    std::vector<PageEntry> rows;
    unsigned generation = 0;
};

PageRowStore& Store()
{
    // Built on first use, so registrations made during static initialisation find it ready.
    static PageRowStore store;
    return store;
}

} // namespace

void RegisterPageRow(const PageEntry& row)
{
    PageRowStore& store = Store();
    const auto same = std::find_if(store.rows.begin(), store.rows.end(),
                                   [&row](const PageEntry& kept) { return kept.id == row.id; });
    // A replaced row keeps its place in the order.
    if (same != store.rows.end())
        *same = row;
    else
        store.rows.push_back(row);
    ++store.generation;
}

std::span<const PageEntry> RegisteredPageRows()
{
    // The span views the vector directly; a later registration may reallocate it and invalidate
    // the span.
    return Store().rows;
}

unsigned PageRowsGeneration()
{
    return Store().generation;
}

void RegisterPage(const PageEntry& row, DialogCreator creator)
{
    RegisterDialogCreator(row.className, std::move(creator));
    RegisterPageRow(row);
}

void RegisterPage(std::span<const PageEntry> rows, DialogCreator creator)
{
    // The rows must not be empty, as the first supplies the class name.
    RegisterDialogCreator(rows.front().className, std::move(creator));
    for (const PageEntry& row : rows)
        RegisterPageRow(row);
}
