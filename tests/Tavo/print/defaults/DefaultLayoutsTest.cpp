// The designer's 使用默认: which kinds offer it, which builder a kind's row names (exact names,
// one substring row), and the page taking the built tree as its layout, in the canvas mode the
// tree's own flag asks for, while a kind that builds nothing keeps the layout it had.

#include "Tavo/print/defaults/DefaultLayouts.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "tests/Tavo/print/DesignerFixture.h"

#include <string>

namespace
{

constexpr UINT kUseDefaultCommand = 32825;
constexpr UINT kScreenForm = 0x2000000;

// A small tree as a page's builder hands it over: a root holding one text.
CControlItem* SampleDefault(const char* caption, UINT rootFlags)
{
    auto* root = new CControlItem;
    root->name = "RZ_SHIPPING_ORDER";
    root->type = "note";
    root->db_type = "table";
    root->fmt = rootFlags;
    root->name_rc.SetRect(0, 0, 2100, 1400);
    root->value_rc.SetRect(0, 0, 2100, 1400);
    auto* text = new CControlItem;
    text->name = "title";
    text->type = "text";
    text->displayname = caption;
    text->name_rc.SetRect(100, 40, 1200, 140);
    root->AddChild(text);
    return root;
}

class DefaultLayoutsTest : public DesignerFixture
{
  protected:
    void TearDown() override
    {
        for (const char* kind : {"s_order_temp", "s_order_ui", "wms_goods_label", "maint_order"})
            RegisterDesignFormBuilder(kind, {});
        DesignerFixture::TearDown();
    }

    void UseDefault(CFormDesignSubDlg& page)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(kUseDefaultCommand, 0), 0);
        platform::test::ProcessEvents();
    }
};

} // namespace

TEST_F(DefaultLayoutsTest, TheMenuEntryIsOfferedForTheKnownKindsAndTheWmsKindsWithin)
{
    struct Case {
        const char* kind;
        bool offered;
    };
    const Case cases[] = {
        {"s_order_ui", true},
        {"s_order_temp", true},
        {"transit_bill", true},
        {"dispatch_list", true},
        {"maint_order", true},
        {"pss_receiving_order", true},
        {"wms_in_order", true},
        {"wms_in_order_big", true},
        {"x_wms_goods_label_2", true},
        {"my_wms_receiving_order", true},
        {"s_order_label", false},
        {"s_order_envelope", false},
        {"S_ORDER_UI", false},
        {"s_order_ui ", false},
        {"wmns_transfer", false},
        {"sf_express", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OffersDefaultLayout(c.kind), c.offered) << "\"" << c.kind << "\"";
}

TEST_F(DefaultLayoutsTest, EachKindFindsTheBuilderOfItsRowAndOfferedKindsWithoutARowFindNone)
{
    struct Case {
        const char* kind;
        const char* builder;
    };
    const Case cases[] = {
        {"s_order_ui", "s_order_ui"},
        {"delivery_ui", "delivery_ui"},
        {"journal_list", "journal_list"},
        {"wms_out_order", "wms_out_order"},
        // Only the goods label is a substring row; any code that contains it builds the label.
        {"wms_goods_label", "wms_goods_label"},
        {"big_wms_goods_label_80", "wms_goods_label"},
        // Offered in the menu, but no row of the table builds anything for them.
        {"transit_bill", ""},
        {"dispatch_list", ""},
        {"maint_order", ""},
        {"wms_in_order_big", ""},
        {"s_order_label", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultLayoutBuilderKind(c.kind), c.builder) << c.kind;
}

TEST_F(DefaultLayoutsTest, UseDefaultReplacesTheLayoutByTheBuiltTreeInItsOwnCanvasMode)
{
    struct Case {
        const char* kind;
        UINT rootFlags;
        bool millimetre;
    };
    // The built root's screen-form flag decides, whatever the kind's own mode.
    const Case cases[] = {
        {"s_order_temp", 0, true},
        {"s_order_temp", kScreenForm, false},
        {"s_order_ui", 0, true},
        {"s_order_ui", kScreenForm, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.millimetre ? " mm" : " px"));
        const UINT flags = c.rootFlags;
        RegisterDesignFormBuilder(c.kind, [flags] { return SampleDefault("默认托运单", flags); });
        CFormDesignSubDlg& page = OpenDesigner(c.kind);
        const CControlItem* before = page.GetRoot();
        UseDefault(page);
        ASSERT_NE(page.GetRoot(), nullptr);
        EXPECT_NE(page.GetRoot(), before);
        CControlItem* title = Find(page.GetRoot(), "title", "text");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->displayname, "默认托运单");
        EXPECT_EQ(page.GetRoot()->GetChildCount(), 1);
        EXPECT_EQ(page.GetRoot()->parent, nullptr);
        ASSERT_NE(page.GetCanvas(), nullptr);
        EXPECT_EQ(page.GetCanvas()->m_millimetreMode, c.millimetre);
        // The tree shows the new layout.
        EXPECT_NE(page.FindNode(title), nullptr);
        RegisterDesignFormBuilder(c.kind, {});
    }
}

TEST_F(DefaultLayoutsTest, AKindThatBuildsNothingKeepsTheLayoutItHad)
{
    // "maint_order" has its row but builds nothing, even with a builder under its name;
    // "s_order_temp" without a registered builder, or with one that gives nothing, likewise.
    RegisterDesignFormBuilder("maint_order", [] { return SampleDefault("维修单", 0); });
    for (const char* kind : {"maint_order", "s_order_temp", "transit_bill"}) {
        SCOPED_TRACE(kind);
        CFormDesignSubDlg& page = OpenDesigner(kind);
        const CControlItem* before = page.GetRoot();
        const int children = before->GetChildCount();
        ASSERT_GT(children, 0);
        UseDefault(page);
        EXPECT_EQ(page.GetRoot(), before);
        EXPECT_EQ(page.GetRoot()->GetChildCount(), children);
    }
    RegisterDesignFormBuilder("s_order_temp", []() -> CControlItem* { return nullptr; });
    CFormDesignSubDlg& page = OpenDesigner("s_order_temp");
    const CControlItem* before = page.GetRoot();
    UseDefault(page);
    EXPECT_EQ(page.GetRoot(), before);
}
