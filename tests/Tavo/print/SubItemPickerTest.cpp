// The sub-item picker: the tables a print type offers, the standard items, the search and what
// OK hands back.

#include "Tavo/print/AddSubitemDlg.h"
#include "Tavo/print/AddSubitemStandardItems.h"
#include "tests/Tavo/print/DesignerFixture.h"

#include <functional>
#include <vector>

using namespace platform::test;

namespace
{

class SubItemPickerTest : public DesignerFixture
{
  protected:
    // Runs the picker for the print type; the action runs inside its loop.
    INT_PTR RunPicker(CAddSubitemDlg& picker, const char* type,
                      const std::function<void(CAddSubitemDlg&)>& action)
    {
        // The print type must be set before DoModal, because it decides which nodes the tree has
        // by the time the action runs.
        picker.m_printType = type;
        PushModalAction([&picker, action](HWND) { action(picker); });
        return picker.DoModal();
    }

    // Reads only the top level, in display order; the columns below a table are not included.
    static std::vector<std::string> TopTexts(CTreeCtrl& tree)
    {
        std::vector<std::string> texts;
        for (HTREEITEM node = tree.GetRootItem(); node != nullptr; node = tree.GetNextSiblingItem(node))
            texts.push_back(tree.GetItemText(node).GetString());
        return texts;
    }

    static HTREEITEM FindTop(CTreeCtrl& tree, const char* text, int occurrence = 0)
    {
        for (HTREEITEM node = tree.GetRootItem(); node != nullptr; node = tree.GetNextSiblingItem(node)) {
            // The count drops only on a matching text. With occurrence 1 the first match is passed
            // over and the second returned; nullptr means that there were too few matches.
            if (tree.GetItemText(node) == text && occurrence-- == 0)
                return node;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(SubItemPickerTest, TypesWithoutTablesOfferOnlyTheStandardItems)
{
    for (const char* type : {"SF", "x_container_packing_bill"}) {
        CAddSubitemDlg picker(&host);
        std::vector<std::string> texts;
        RunPicker(picker, type, [&texts](CAddSubitemDlg& p) {
            // The texts are copied while the dialog is open, since the tree window is gone once
            // DoModal returns.
            texts = TopTexts(p.m_tree);
            p.EndDialog(IDCANCEL);
        });
        ASSERT_EQ(texts.size(), std::size(kStandardPrintItems)) << type;
        // Together with the index 42 below, this fixes the length of the standard list: a new item
        // there means changing both numbers.
        EXPECT_EQ(texts.size(), 43U);
        EXPECT_EQ(texts.front(), "表格底部");
        EXPECT_EQ(texts.back(), kStandardPrintItems[42].caption);
        // Cancel hands back nothing.
        EXPECT_TRUE(picker.TakeResults().empty());
    }
}

TEST_F(SubItemPickerTest, WaybillTypesListTheirTablesWithColumnsThenBareThenStandardItems)
{
    CAddSubitemDlg picker(&host);
    std::vector<std::string> texts;
    int shippingColumns = 0;
    RunPicker(picker, "transfer_order", [&](CAddSubitemDlg& p) {
        texts = TopTexts(p.m_tree);
        HTREEITEM first = p.m_tree.GetRootItem();
        for (HTREEITEM c = p.m_tree.GetChildItem(first); c != nullptr; c = p.m_tree.GetNextSiblingItem(c))
            ++shippingColumns;
        p.EndDialog(IDCANCEL);
    });
    const UITableDef* shipping = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    ASSERT_NE(shipping, nullptr);
    // A table without a caption is shown under its table name, so the expected text is built by
    // the same rule.
    const std::string caption = shipping->caption.empty() ? shipping->table : shipping->caption;
    // Listed twice with columns for the transfer kinds, and twice more as bare nodes.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), caption), 4);
    // A lower bound instead of an exact count lets the table gain columns without breaking the
    // test.
    EXPECT_GT(shippingColumns, 10);
    EXPECT_EQ(texts.back(), kStandardPrintItems[42].caption);
}

TEST_F(SubItemPickerTest, SearchSelectsTheFirstMatchAndNextWalksOn)
{
    CAddSubitemDlg picker(&host);
    RunPicker(picker, "SF", [](CAddSubitemDlg& p) {
        const auto type = [&p](const char* text) {
            CWnd* edit = p.GetDlgItem(CAddSubitemDlg::kSearchId);
            edit->SetWindowText(text);
            // The change notification is sent directly, so the search has finished when this
            // helper returns.
            p.SendMessage(WM_COMMAND, MAKEWPARAM(CAddSubitemDlg::kSearchId, EN_CHANGE),
                          reinterpret_cast<LPARAM>(edit->GetSafeHwnd()));
        };
        type("条码");
        HTREEITEM first = p.GetCurrentMatch();
        ASSERT_NE(first, nullptr);
        // The search finds text anywhere in a caption: 条码 stands at the end of 商品条码.
        EXPECT_EQ(p.m_tree.GetItemText(first), "商品条码");
        EXPECT_EQ(p.m_tree.GetSelectedItem(), first);
        p.SendMessage(WM_COMMAND, MAKEWPARAM(CAddSubitemDlg::kNextId, BN_CLICKED), 0);
        EXPECT_EQ(p.m_tree.GetItemText(p.GetCurrentMatch()), "库位条码");
        // A text no node holds selects nothing and forgets the match; next then does nothing.
        type("没有这个");
        EXPECT_EQ(p.GetCurrentMatch(), nullptr);
        p.SearchNext();
        EXPECT_EQ(p.GetCurrentMatch(), nullptr);
        // An empty text matches the first node.
        type("");
        EXPECT_EQ(p.GetCurrentMatch(), p.m_tree.GetRootItem());
        p.EndDialog(IDCANCEL);
    });
}

TEST_F(SubItemPickerTest, OkCopiesTheTickedNodesKeepingTableAndColumnTogether)
{
    CAddSubitemDlg picker(&host);
    const INT_PTR result = RunPicker(picker, "s_order_temp", [&](CAddSubitemDlg& p) {
        CTreeCtrl& tree = p.m_tree;
        HTREEITEM goods = nullptr;
        for (HTREEITEM node = tree.GetRootItem(); node != nullptr && goods == nullptr;
             node = tree.GetNextSiblingItem(node)) {
            // Each node's item data is read as a pointer to its element, and a null is skipped.
            // Requiring children picks the list table that has columns and passes over the bare
            // nodes.
            auto* item = reinterpret_cast<CControlItem*>(tree.GetItemData(node));
            if (item != nullptr && item->type == "list" && tree.GetChildItem(node) != nullptr)
                goods = node;
        }
        ASSERT_NE(goods, nullptr);
        tree.SetCheck(goods, TRUE);
        HTREEITEM column = tree.GetChildItem(goods);
        tree.SetCheck(column, TRUE);
        // A ticked column under an unticked table comes back alone.
        HTREEITEM order = tree.GetRootItem();
        // Ticked last, yet it comes back first, because the results follow the order of the tree
        // and not the order of ticking.
        tree.SetCheck(tree.GetChildItem(order), TRUE);
        tree.SetCheck(FindTop(tree, "二维码"), TRUE);
        p.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ASSERT_EQ(result, IDOK);
    std::vector<std::unique_ptr<CControlItem>> items = picker.TakeResults();
    // Four ticks give three results, since the goods column is returned inside its ticked table
    // and not as an entry of its own. The caller owns the returned elements.
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0]->GetChildCount(), 0); // the order table's column, alone
    EXPECT_EQ(items[1]->type, "list");
    EXPECT_EQ(items[1]->GetChildCount(), 1);
    EXPECT_EQ(items[2]->name, "qr_code");
    EXPECT_EQ(items[2]->type, "qr_code");
}
