#include "Tavo/fleet/tyres/TyreCommandStates.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"

void CountTyreStockRow(const CRZTable& record, TyreStockCounts& counts)
{
    ++counts.selected;
    if (record.GetValue("is_invalid") == "1")
        ++counts.invalid;
    if (record.GetValue("is_off_shelf") == "1")
        ++counts.offShelf;
}

void CountTyreUseRow(const CRZTable& record, TyreUseCounts& counts)
{
    const CString state = record.GetValue("tyre_state");
    if (state == "tyre_in")
        ++counts.in;
    else if (state == "tyre_on")
        ++counts.on;
    else if (state == "tyre_change")
        ++counts.change;
    else if (state == "tyre_sale")
        ++counts.sale;
    else if (state == "tyre_scrap")
        ++counts.scrap;
}

TyreStockCounts CountTyreStockRows(const CMyDialog& page)
{
    TyreStockCounts counts;
    (void)ForEachActingRow(page, page.FindItem(page.m_mainListName),
                           [&counts](const CRZTable& record, bool) { CountTyreStockRow(record, counts); });
    return counts;
}

TyreUseCounts CountTyreUseRows(const CMyDialog& page)
{
    TyreUseCounts counts;
    (void)ForEachActingRow(page, page.FindItem(page.m_mainListName),
                           [&counts](const CRZTable& record, bool) { CountTyreUseRow(record, counts); });
    return counts;
}

bool TyreStockCommandOn(int id, const TyreStockCounts& c)
{
    switch (id) {
    case kCmdShelve: // 上架
        return c.offShelf > 0;
    case kCmdTakeOffShelf: // 下架
    case kCmdSellOff:      // 外销
        return c.offShelf < c.selected;
    case kCmdTakeIntoStock: // 入库
    case kCmdLoad:          // 装车
        return c.selected > 0;
    case kCmdInvalidateEntry: // 作废
        return c.offShelf > 0;
    case kCmdDelete: // 删除
        return c.invalid > 0;
    default:
        return true;
    }
}

bool TyreUseCommandOn(int id, const TyreUseCounts& c)
{
    switch (id) {
    case kCmdLoad:    // 装车
    case kCmdReplace: // 更换
    case kCmdScrap:   // 报废
        return c.in > 0;
    case kCmdRemove: // 拆下
        return c.on > 0;
    case kCmdCancelReplace: // 取消更换
        return c.change > 0;
    case kCmdCancelSellOff: // 取消外销
        return c.sale > 0;
    case kCmdCancelScrap: // 取消报废
        return c.scrap > 0;
    default:
        return true;
    }
}
