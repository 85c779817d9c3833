// The order form a goods page takes over from a window-less editor of the order's kind: it is
// the page's own afterwards (every item of it), makes no window, shadows none of the page's
// items, is filled from the order and follows the order when the editor loads it again.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/wms/orders/RZWMSOrderGoodsItemSubDlg.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

// Every item of the dialog, the top items and all below them.
std::vector<CControlItem*> AllItems(const CMyDialog& dialog)
{
    std::vector<CControlItem*> all;
    std::function<void(CControlItem*)> walk = [&](CControlItem* item) {
        all.push_back(item);
        for (CControlItem* child : item->GetChildren())
            walk(child);
    };
    for (CControlItem* item : dialog.GetItems())
        walk(item);
    return all;
}

std::vector<CControlItem*> Subtree(CControlItem& root)
{
    std::vector<CControlItem*> all{&root};
    for (CControlItem* child : root.GetChildren()) {
        const std::vector<CControlItem*> below = Subtree(*child);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

struct AdoptionCase {
    const char* editorClass;
    const char* orderId;
    const char* orderType;
    CRZWMSOrderDlg::PageSlot slot;
    int rows;
    const char* kindField; // a field only the form of that kind holds
};

const AdoptionCase kAdoptionCases[] = {
    {"CRZWMSOrderInDlg", "71001", "in", CRZWMSOrderDlg::kGoodsListPage, 2, "order_number"},
    {"CRZWMSOrderInDlg", "71001", "in", CRZWMSOrderDlg::kGoodsItemPage, 3, "order_number"},
    {"CRZWMSOrderOutDlg", "72001", "out", CRZWMSOrderDlg::kGoodsListPage, 3, "is_escort"},
    {"CRZWMSOrderOutDlg", "72001", "out", CRZWMSOrderDlg::kGoodsItemPage, 1, "is_escort"},
};

class WmsGridOrderFormTest : public WmsGridTest, public ::testing::WithParamInterface<AdoptionCase>
{
};

} // namespace

TEST_P(WmsGridOrderFormTest, ThePageOwnsTheWholeFormWithoutWindowsAndFilledFromTheOrder)
{
    const AdoptionCase& c = GetParam();
    auto editor = OpenEditor(
        c.editorClass,
        {{"id", c.orderId}, {"order_type", c.orderType}, {"bill_type", "A"}, {"department_id", "12"}}, false);
    ASSERT_TRUE(editor);
    CRZWMSOrderListSubDlg* page = editor->GetPage(c.slot);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == c.rows; },
        20000));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->m_record.GetValue("customer_id").IsEmpty(); },
                                          20000));

    EXPECT_EQ(page->m_tableName, "WMS_ORDER");
    CControlItem* form = page->FindItem("WMS_ORDER");
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->FindItemSz(c.kindField), nullptr) << c.kindField;
    for (const char* name : {"op", "op_name"}) {
        const CControlItem* item = form->FindItemSz(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->displayname, "制单人");
    }
    for (const CControlItem* item : Subtree(*form)) {
        EXPECT_EQ(item->owner, page) << item->name.str();
        EXPECT_TRUE(item->type.IsEmpty()) << item->name.str();
        EXPECT_EQ(item->window, nullptr) << item->name.str();
    }
    // Filled from the order the editor loaded.
    EXPECT_EQ(form->FindItemSz("customer_id")->value, "3001");
    EXPECT_EQ(form->FindItemSz("warehouse_id")->value, "301");
    // The page's own items keep their ids: the list and the buttons are found as before.
    std::map<int, int> ids;
    for (const CControlItem* item : AllItems(*page))
        ++ids[item->id];
    for (const auto& [id, count] : ids)
        EXPECT_TRUE(id == 0 || count == 1) << "id " << id << " used " << count << " times";
    CControlItem* list = page->FindItem(page->m_mainListName);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(page->FindItemById(list->id), list);
    // Nothing of it counts as a change of the page, so the editor's buttons stay as they were.
    EXPECT_EQ(ModifiedItemCount(*page), 0);
}

TEST_P(WmsGridOrderFormTest, AChangeInTheFormReachesThePageAndANewLoadRefillsIt)
{
    const AdoptionCase& c = GetParam();
    auto editor = OpenEditor(
        c.editorClass,
        {{"id", c.orderId}, {"order_type", c.orderType}, {"bill_type", "A"}, {"department_id", "12"}}, false);
    ASSERT_TRUE(editor);
    CRZWMSOrderListSubDlg* page = editor->GetPage(c.slot);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->m_record.GetValue("customer_id").IsEmpty(); },
                                          20000));
    CControlItem* form = page->FindItem("WMS_ORDER");
    ASSERT_NE(form, nullptr);

    // The editor that built the form is gone: a change deep in the form is counted by the page.
    CControlItem* remark = form->FindItemSz("remark");
    ASSERT_NE(remark, nullptr);
    remark->SetModified(TRUE);
    EXPECT_GT(ModifiedItemCount(*page), 0);
    EXPECT_EQ(windows.modifiedCounts[page->GetDialogId()], 1);
    remark->SetModified(FALSE);
    EXPECT_EQ(windows.modifiedCounts[page->GetDialogId()], 0);

    editor->m_record.SetValue("customer_id", "3002");
    page->LoadParentRecord();
    EXPECT_EQ(form->FindItemSz("customer_id")->value, "3002");
}

INSTANTIATE_TEST_SUITE_P(Pages, WmsGridOrderFormTest, ::testing::ValuesIn(kAdoptionCases),
                         [](const auto& info) {
                             return std::string(info.param.orderType) +
                                    (info.param.slot == CRZWMSOrderDlg::kGoodsListPage ? "GoodsList"
                                                                                       : "GoodsItems");
                         });

TEST_F(WmsGridTest, ASortingPageTakesTheSortingFormAndAPageWithoutOrderNone)
{
    auto sorting = OpenGoodsList({{"order_type", "sort"}, {"id", "73001"}, {"customer_id", "3001"}});
    EXPECT_EQ(sorting->m_tableName, "WMS_ORDER");
    CControlItem* form = sorting->FindItem("WMS_ORDER");
    ASSERT_NE(form, nullptr);
    // The sorting order's own header: no stock-in order number, no stock-out escort.
    for (const char* name :
         {"contract_number", "note_number", "making_time", "remark", "recv_fee_title", "op_name"})
        EXPECT_NE(form->FindItemSz(name), nullptr) << name;
    for (const char* name : {"order_number", "is_escort"})
        EXPECT_EQ(form->FindItemSz(name), nullptr) << name;
    for (const CControlItem* item : Subtree(*form)) {
        EXPECT_EQ(item->owner, sorting.get()) << item->name.str();
        EXPECT_EQ(item->window, nullptr) << item->name.str();
    }
    EXPECT_EQ(form->FindItemSz("customer_id")->value, "3001");
    sorting->DestroyWindow();

    auto alone = std::make_unique<CRZWMSOrderGoodsItemSubDlg>(nullptr);
    alone->SetDialogSize(1200, 360);
    ASSERT_TRUE(alone->Create(CRZWMSOrderListSubDlg::kTemplate, &host));
    EXPECT_EQ(alone->FindItem("WMS_ORDER"), nullptr);
    alone->DestroyWindow();
}

TEST_F(WmsGridTest, AWindowLessEditorHandsOverItsFormOnceAndKeepsNoneOfIt)
{
    CRZWMSOrderDlg adopter(CRZBaseDlg::kEmptyTemplate, nullptr);
    for (const bool in : {true, false}) {
        std::unique_ptr<CRZWMSOrderDlg> temporary;
        if (in)
            temporary = std::make_unique<CRZWMSOrderInDlg>(209, nullptr);
        else
            temporary = std::make_unique<CRZWMSOrderOutDlg>(209, nullptr);
        CControlItem* form = temporary->HandOverOrderForm(adopter);
        ASSERT_NE(form, nullptr) << in;
        EXPECT_EQ(temporary->FindItem(form->name), nullptr);
        const auto& held = adopter.GetItems();
        EXPECT_NE(std::find(held.begin(), held.end(), form), held.end());
        temporary.reset();
        // The form outlives the editor that built it and still reports to its new owner.
        form->FindItemSz("op")->SetModified(TRUE);
        EXPECT_GT(ModifiedItemCount(adopter), 0);
        EXPECT_EQ(windows.modifiedCounts[adopter.GetDialogId()], 1);
        form->FindItemSz("op")->SetModified(FALSE);
    }
    // The base editor builds no form of its own.
    CRZWMSOrderDlg base(CRZBaseDlg::kEmptyTemplate, nullptr);
    EXPECT_EQ(base.HandOverOrderForm(adopter), nullptr);
}
