#pragma once
// The waybills picked for a transport order (its info page, the direct note) made loaded records:
// those the order does not carry yet, each once, loaded whole with their share of the income.

#include <functional>
#include <memory>
#include <vector>

class CRZTable;
class CRZTableContainer;

// The picked records to load, in their order. Each drops its truck-delivery mark, takes what
// `mark` sets (its destination, a return-cargo flag), then its loaded quantities and income share.
[[nodiscard]] std::vector<std::unique_ptr<CRZTable>>
WaybillsToLoad(std::vector<std::unique_ptr<CRZTable>> picked, const CRZTableContainer& loaded,
               const std::function<void(CRZTable&)>& mark);
