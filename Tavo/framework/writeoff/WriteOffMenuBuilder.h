#pragma once
// The write-off menus' resources as the pages load them: a builder that writes a fee kind's items
// by its name (their ids from WriteOffFeeKinds.cpp, their captions X核销, X结清, 取消X结清), and
// the items of a row menu that are no fee kind's (the deposit returns, the whole document's).

#include "platform/base/WinTypes.h"
#include "platform/windows/Menu.h"

#include <vector>

// Which of a kind's write-off, close and reopen items a step of the menu meets.
enum WriteOffItems : unsigned {
    kVerifyItem = 1u << 0,
    kCloseItem = 1u << 1,
    kReopenItem = 1u << 2,
    kEveryItem = kVerifyItem | kCloseItem | kReopenItem,
};

// The write-off, close and reopen items of a row menu by the name of their fee kind, or of the
// row's own items ("押金返还", "耗材押金返还", "整单结清"); 0 for those the name has not, and for
// those not in the mask.
struct WriteOffItemIds {
    UINT verify = 0;
    UINT close = 0;
    UINT reopen = 0;
};
[[nodiscard]] WriteOffItemIds WriteOffRowItems(const char* name, unsigned items = kEveryItem);

class WriteOffMenuBuilder
{
  public:
    WriteOffMenuBuilder& Item(UINT id, const char* caption);
    // The kind's items in the row menu, named after the kind or the caption given; ids of 0 are left out.
    WriteOffMenuBuilder& Fee(const char* kind, const char* caption = nullptr);
    // The write-off, close and reopen items of the ids, named after the caption.
    WriteOffMenuBuilder& FeeItems(const char* caption, const WriteOffItemIds& ids);
    // The kind's batch item: the kind's name and 核销, or the whole caption given.
    WriteOffMenuBuilder& Batch(const char* kind, const char* caption = nullptr);
    WriteOffMenuBuilder& Separator();
    // 查看 and 查看核销记录 and a separator: the head of a document's row menu.
    WriteOffMenuBuilder& DocumentHead();
    // 押金返还, 取消押金返还, 耗材押金返还 and 取消耗材押金返还.
    WriteOffMenuBuilder& DepositReturns();
    // 整单结清 and 取消整单结清.
    WriteOffMenuBuilder& WholeDocument();
    // Puts the items into the resource table as the one popup of the resource.
    void Register(UINT resource, const char* popupCaption);

  private:
    std::vector<MenuResourceItem> m_items;
};
