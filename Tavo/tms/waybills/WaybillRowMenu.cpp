#include "Tavo/tms/waybills/WaybillRowMenu.h"

#include "platform/windows/Menu.h"

#include <mutex>
#include <utility>

namespace
{

MenuResourceItem RowMenuEntry(UINT id, const char* text)
{
    return {MF_STRING, id, text, {}};
}

} // namespace

void RegisterWaybillRowMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        const auto entry = RowMenuEntry;
        MenuResourceItem rows;
        rows.flags = MF_POPUP;
        rows.text = "S_ORDER";
        rows.items = {entry(32775, "查看"),       entry(33278, "查看分流信息"), entry(32793, "跟踪记录"),
                      entry(33066, "查看跟踪信息"), entry(32778, "作废"),       entry(32791, "恢复"),
                      entry(32929, "审核"),       entry(32930, "取消审核"),     entry(33171, "上传照片"),
                      entry(33182, "批量上传照片"), separator,                 entry(33201, "收款登记"),
                      entry(33202, "查看收款记录"), entry(33082, "交账"),       entry(33083, "交账记录"),
                      entry(33081, "一键中转"),     separator,                 entry(33022, "添加看板"),
                      entry(33023, "查看看板"),     entry(32780, "设置标记"),   entry(32782, "取消标记"),
                      entry(33029, "添加差异"),     separator,                 entry(32920, "受理"),
                      entry(32921, "取消受理"),     entry(32922, "拒绝"),       entry(33185, "收到付款登记"),
                      entry(32923, "客户自提"),     entry(32924, "取消自提"),   entry(32925, "自提信息"),
                      separator,                   entry(33025, "提货"),       separator,
                      entry(32886, "二次提货"),     entry(32887, "二次送货"),   separator,
                      entry(33186, "二次外包"),     entry(33188, "二次批量外包"), separator,
                      entry(33187, "二次自营"),     entry(33189, "二次批量自营"), separator,
                      entry(32888, "二次中转"),     entry(33080, "二次派车"),   separator,
                      entry(33208, "设置承运商"),   separator,                 entry(33120, "货损登记"),
                      entry(33027, "添加其他支出"), entry(33019, "添加增款"),   entry(33021, "添加减款"),
                      separator,                   entry(33028, "查看其他支出"), entry(33020, "查看增减款记录"),
                      separator,                   entry(33084, "备注维护"),   entry(33181, "清除接口错误")};
        RegisterMenuResource(kWaybillRowMenu, {std::move(rows)});
    });
}
