#include "Tavo/framework/writeoff/WriteOffMenuBuilder.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"

#include <cstring>
#include <deque>
#include <string>
#include <utility>

namespace
{

// The row menus' items that are no fee kind's.
struct OwnItems {
    const char* name;
    WriteOffItemIds ids;
};
constexpr OwnItems kOwnItems[] = {
    {"押金返还", {0, kCmdMenuCloseDeposit, kCmdMenuUncloseDeposit}},
    {"耗材押金返还", {0, kCmdMenuCloseConsumableDeposit, kCmdMenuUncloseConsumableDeposit}},
    {"整单结清", {0, kCmdMenuWriteOffClosed, kCmdMenuWriteOffUnclosed}},
};

// The captions the builder makes: the resources point at them as long as the program runs.
const char* KeepWriteOffMenuText(std::string text)
{
    static std::deque<std::string> texts;
    texts.push_back(std::move(text));
    return texts.back().c_str();
}

} // namespace

WriteOffItemIds WriteOffRowItems(const char* name, unsigned items)
{
    WriteOffItemIds ids;
    bool own = false;
    for (const OwnItems& entry : kOwnItems) {
        if (std::strcmp(entry.name, name) == 0) {
            ids = entry.ids;
            own = true;
        }
    }
    if (!own) {
        const FeeKindItems kind = FindFeeKindItems(name);
        ids = {kind.verify, kind.close, kind.reopen};
    }
    return {(items & kVerifyItem) != 0 ? ids.verify : 0, (items & kCloseItem) != 0 ? ids.close : 0,
            (items & kReopenItem) != 0 ? ids.reopen : 0};
}

WriteOffMenuBuilder& WriteOffMenuBuilder::Item(UINT id, const char* caption)
{
    m_items.push_back({MF_STRING, id, caption, {}});
    return *this;
}

WriteOffMenuBuilder& WriteOffMenuBuilder::Fee(const char* kind, const char* caption)
{
    return FeeItems(caption != nullptr ? caption : kind, WriteOffRowItems(kind));
}

WriteOffMenuBuilder& WriteOffMenuBuilder::FeeItems(const char* caption, const WriteOffItemIds& ids)
{
    const std::string name = caption;
    if (ids.verify != 0)
        Item(ids.verify, KeepWriteOffMenuText(name + "核销"));
    if (ids.close != 0)
        Item(ids.close, KeepWriteOffMenuText(name + "结清"));
    if (ids.reopen != 0)
        Item(ids.reopen, KeepWriteOffMenuText("取消" + name + "结清"));
    return *this;
}

WriteOffMenuBuilder& WriteOffMenuBuilder::Batch(const char* kind, const char* caption)
{
    return Item(FindFeeKindItems(kind).batch,
                caption != nullptr ? caption : KeepWriteOffMenuText(std::string(kind) + "核销"));
}

WriteOffMenuBuilder& WriteOffMenuBuilder::Separator()
{
    m_items.push_back({MF_SEPARATOR, 0, "", {}});
    return *this;
}

WriteOffMenuBuilder& WriteOffMenuBuilder::DocumentHead()
{
    return Item(kCmdMenuView, "查看").Item(kCmdMenuWriteOffRecords, "查看核销记录").Separator();
}

WriteOffMenuBuilder& WriteOffMenuBuilder::DepositReturns()
{
    return Item(kCmdMenuCloseDeposit, "押金返还")
        .Item(kCmdMenuUncloseDeposit, "取消押金返还")
        .Item(kCmdMenuCloseConsumableDeposit, "耗材押金返还")
        .Item(kCmdMenuUncloseConsumableDeposit, "取消耗材押金返还");
}

WriteOffMenuBuilder& WriteOffMenuBuilder::WholeDocument()
{
    return Item(kCmdMenuWriteOffClosed, "整单结清").Item(kCmdMenuWriteOffUnclosed, "取消整单结清");
}

void WriteOffMenuBuilder::Register(UINT resource, const char* popupCaption)
{
    MenuResourceItem popup;
    popup.flags = MF_POPUP;
    popup.text = popupCaption;
    popup.items = std::move(m_items);
    m_items.clear();
    RegisterMenuResource(resource, {std::move(popup)});
}
