// The designer's 使用默认 for the waybill, transfer-order, transport and list-print kinds: each
// registered builder hands over a whole tree that nothing else owns or points into, so the
// designer may keep and delete it.

#include "Tavo/tms/TmsDefaultLayouts.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/drayage/DrayageCreators.h"
#include "Tavo/tms/transfer/TransferCreators.h"
#include "tests/Tavo/framework/dialog/DesignTreeChecks.h"
#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include <memory>
#include <string>

namespace
{

class TmsDefaultLayoutsTest : public WaybillSidePageTest
{
};

// A drayage goods list as its folder registers it: it hands out a print layout that it also
// keeps among its own items, and notes what it was asked and what it still held at its end.
struct DrayageListRecord {
    int pages = 0;
    std::string kind;
    int landscape = -1;
    bool heldLayoutAtEnd = false;
};
DrayageListRecord g_drayageList;

class CRecordingDrayageList : public CRecordingEditor
{
  public:
    ~CRecordingDrayageList() override
    {
        g_drayageList.heldLayoutAtEnd = FindItem("RZ_DRAYAGE_ORDER") != nullptr;
    }
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override
    {
        g_drayageList.kind = printType.str();
        g_drayageList.landscape = landscape;
        auto* root = new CControlItem;
        root->name = "RZ_DRAYAGE_ORDER";
        root->type = "note";
        root->owner = this;
        auto* list = new CControlItem;
        list->name = "drayage_goods_list";
        list->type = "list";
        list->owner = this;
        root->AddChild(list);
        AddItem(root);
        return root;
    }
};

} // namespace

TEST_F(TmsDefaultLayoutsTest, TheDrayageListKindTakesTheDrayageListPagesUprightLayoutWhenThePageIsThere)
{
    RegisterTmsDefaultLayouts();
    RegisterDialogCreator("CRZTMSDrayageV1MgSubDlg", {});
    EXPECT_EQ(std::unique_ptr<CControlItem>(BuildDesignForm("drayage_list")), nullptr);

    g_drayageList = {};
    RegisterDialogCreator("CRZTMSDrayageV1MgSubDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              ++g_drayageList.pages;
                              EXPECT_EQ(args.owner, nullptr);
                              return std::make_unique<CRecordingDrayageList>();
                          });
    std::unique_ptr<CControlItem> root(BuildDesignForm("drayage_list"));
    RegisterDialogCreator("CRZTMSDrayageV1MgSubDlg", {});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(g_drayageList.pages, 1);
    EXPECT_EQ(g_drayageList.kind, "drayage_list");
    EXPECT_EQ(g_drayageList.landscape, 0);
    // The page let go of the tree before it went, so the tree outlives it whole.
    EXPECT_FALSE(g_drayageList.heldLayoutAtEnd);
    EXPECT_NE(root->FindItemSz("drayage_goods_list"), nullptr);
    ExpectDesignTreeDetached(*root, "drayage_list");
    RegisterDesignFormBuilder("drayage_list", {});
}

TEST_F(TmsDefaultLayoutsTest, EachKindBuildsAWholeTreeThatTheCallerOwns)
{
    RegisterTmsDefaultLayouts();
    struct Case {
        const char* kind;
        bool screenForm;
    };
    const Case cases[] = {
        {"s_order_ui", true}, {"s_order_temp", false}, {"transfer_order", false},
        {"transport", false}, {"receipt_list", false}, {"transfer_order_list", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CControlItem> root(BuildDesignForm(c.kind));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_GT(root->GetChildCount(), 0);
        EXPECT_EQ((root->fmt & 0x2000000) != 0, c.screenForm);
        ExpectDesignTreeDetached(*root, c.kind);
    }
    for (const Case& c : cases)
        RegisterDesignFormBuilder(c.kind, {});
}

TEST_F(TmsDefaultLayoutsTest, TheDrayageAndTransferEntryKindsBuildWholeTreesThatTheCallerOwns)
{
    RegisterDrayageCreators();
    RegisterTransferCreators();
    const char* kinds[] = {"pickup_ui", "delivery_ui", "pickup_bill", "delivery_bill", "transfer_order_ui"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        std::unique_ptr<CControlItem> root(BuildDesignForm(kind));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_GT(root->GetChildCount(), 0);
        ExpectDesignTreeDetached(*root, kind);
        // A second build is a tree of its own: nothing of the first is handed out again.
        std::unique_ptr<CControlItem> again(BuildDesignForm(kind));
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again.get(), root.get());
        EXPECT_EQ(again->GetChildCount(), root->GetChildCount());
    }
    for (const char* kind : kinds)
        RegisterDesignFormBuilder(kind, {});
}
