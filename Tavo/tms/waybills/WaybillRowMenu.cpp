/*
 * Describes the waybill row menu in code and registers it under kWaybillRowMenu. RowMenuEntry
 * makes the plain entries, which are gathered with separators under one pop-up and handed over in
 * a single call. Neither the user's rights nor the state of a waybill is looked at here, so the
 * registered menu is the same for everyone.
 */
#include "Tavo/tms/waybills/WaybillRowMenu.h"

#include "Tavo/framework/dialog/Commands.h"
#include "platform/windows/Menu.h"

#include <mutex>
#include <utility>

namespace
{

// The empty last member is the list of sub-items, which only a pop-up fills.
MenuResourceItem RowMenuEntry(UINT id, const char* text)
{
    return {MF_STRING, id, text, {}};
}

} // namespace

void RegisterWaybillRowMenu()
{
    static std::once_flag once;
    // A thread that calls while another is registering waits until that one has finished, so it
    // never goes on without the menu. If the lambda throws, the flag stays unset and the next call
    // tries again.
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        const auto entry = RowMenuEntry;
        // The commands sit one level down: the resource's top level holds just this pop-up, and
        // the entries are its sub-items.
        MenuResourceItem rows;
        rows.flags = MF_POPUP;
        rows.text = "S_ORDER";
        // The order here is the order on screen, and text and command are tied only by standing in
        // the same entry. Some texts are close while their commands differ: 收款登记 sends
        // kCmdMenuCashReceipt, 收到付款登记 sends kCmdMenuCollectBooking.
        rows.items = {entry(kCmdMenuView, "查看"),
                      entry(kCmdMenuDistributionInfo, "查看分流信息"),
                      entry(kCmdMenuTrack, "跟踪记录"),
                      entry(kCmdMenuTrackingPage, "查看跟踪信息"),
                      entry(kCmdMenuInvalidate, "作废"),
                      entry(kCmdMenuRestoreRecord, "恢复"),
                      entry(kCmdMenuVerify, "审核"),
                      entry(kCmdMenuUnverify, "取消审核"),
                      entry(kCmdMenuUploadPhotos, "上传照片"),
                      entry(kCmdMenuUploadRowPhotos, "批量上传照片"),
                      separator,
                      entry(kCmdMenuCashReceipt, "收款登记"),
                      entry(kCmdMenuCashReceipts, "查看收款记录"),
                      entry(kCmdMenuHandOver, "交账"),
                      entry(kCmdMenuHandOverRecords, "交账记录"),
                      entry(kCmdMenuFastTransfer, "一键中转"),
                      separator,
                      entry(kCmdMenuAddNote, "添加看板"),
                      entry(kCmdMenuViewNotes, "查看看板"),
                      entry(kCmdMenuSetMark, "设置标记"),
                      entry(kCmdMenuClearMark, "取消标记"),
                      entry(kCmdMenuDifference, "添加差异"),
                      separator,
                      entry(kCmdMenuAccept, "受理"),
                      entry(kCmdMenuUnaccept, "取消受理"),
                      entry(kCmdMenuReject, "拒绝"),
                      entry(kCmdMenuCollectBooking, "收到付款登记"),
                      entry(kCmdMenuCustomerPickUp, "客户自提"),
                      entry(kCmdMenuCancelCustomerPickUp, "取消自提"),
                      entry(kCmdMenuPickUpInfo, "自提信息"),
                      separator,
                      entry(kCmdMenuPickUp, "提货"),
                      separator,
                      entry(kCmdMenuSecondPickUp, "二次提货"),
                      entry(kCmdMenuSecondDelivery, "二次送货"),
                      separator,
                      entry(kCmdMenuSecondOutsource, "二次外包"),
                      entry(kCmdMenuBatchOutsource, "二次批量外包"),
                      separator,
                      entry(kCmdMenuSecondSelfOperate, "二次自营"),
                      entry(kCmdMenuBatchSelfOperate, "二次批量自营"),
                      separator,
                      entry(kCmdMenuSecondTransfer, "二次中转"),
                      entry(kCmdMenuDispatchBill, "二次派车"),
                      separator,
                      entry(kCmdMenuSetCarrier, "设置承运商"),
                      separator,
                      entry(kCmdMenuRegisterDamage, "货损登记"),
                      entry(kCmdMenuWaybillExpense, "添加其他支出"),
                      entry(kCmdMenuAddIncrease, "添加增款"),
                      entry(kCmdMenuAddDecrease, "添加减款"),
                      separator,
                      entry(kCmdMenuOtherCosts, "查看其他支出"),
                      entry(kCmdMenuFeeChanges, "查看增减款记录"),
                      separator,
                      entry(kCmdMenuEditRemarks, "备注维护"),
                      entry(kCmdMenuClearApiError, "清除接口错误")};
        // The pop-up is moved away here, so entries have to be complete before this call.
        RegisterMenuResource(kWaybillRowMenu, {std::move(rows)});
    });
}
