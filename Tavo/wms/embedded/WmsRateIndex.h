#pragma once
// WmsRateIndex: the rate records of a "goods_rate" and a "customer_rate" holder indexed by goods
// number, fee type or fee name, and box type, so that finding the rate of one fee of one goods
// row does not walk every record. It answers as a walk in holder order would: goods rates (for
// a non-empty number) before customer-wide ones, the first matching record of each.

#include "platform/base/CString.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CAPPParamItem;

class WmsRateIndex
{
  public:
    // The first match: same number (goods holder only), f_type or fee_name equal, the same box
    // type, and the same c_type unless the one asked is empty; null when none.
    [[nodiscard]] const CAPPParamItem* Find(const CAPPParamItem* goodsRates,
                                            const CAPPParamItem* customerRates, const CString& number,
                                            const CString& feeType, const CString& feeName,
                                            const CString& chargeMethod, const CString& boxType);
    // The holders' rows changed: the next Find builds the index again. The index holds pointers
    // into the rows, so every change of them must come here first.
    void Invalidate() { built = false; }
    // Records looked at by Find since the index was made (a seam for tests of its cost).
    [[nodiscard]] long long Visited() const { return visited; }

  private:
    using Entry = std::pair<size_t, const CAPPParamItem*>; // position in the holder, record
    struct Side {
        std::unordered_map<std::string, std::vector<Entry>> byKey;
        const CAPPParamItem* rows = nullptr;
        size_t count = 0;
    };
    void Build(Side& side, const CAPPParamItem* rows, bool customerWide);
    [[nodiscard]] const CAPPParamItem* FindIn(const Side& side, const std::string& number,
                                              const CString& feeType, const CString& feeName,
                                              const CString& chargeMethod, const std::string& boxType);
    [[nodiscard]] static bool Stale(const Side& side, const CAPPParamItem* rows);
    Side goods;
    Side customer;
    bool built = false;
    long long visited = 0;
};
