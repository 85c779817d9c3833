// Saving a waybill: the checks and their messages, the insert and update requests, the editor
// after the reply, the name histories, and the offline save into tavo.db and its later edit.
#include "WaybillEditorFixture.h"

#include "Tavo/store/EntryPoints.h"
#include "tests/support/ReceivedFields.h"

#include <initializer_list>
#include <iterator>
#include <utility>

namespace
{

// One row of the goods grid, kept as text because it is written into the cells as typed. An empty
// weight is allowed and leaves the cell blank.
struct GoodsLine {
    const char* name;
    const char* package;
    const char* piece;
    const char* weight;
};

class WaybillEditorSave : public WaybillEditorTest
{
  protected:
    // The goods typed into the grid's rows, each past the last opening the next.
    void TypeGoods(std::initializer_list<GoodsLine> lines)
    {
        // The ASSERTs in this helper return from it alone; the calling test continues with
        // whatever rows were typed by then.
        CMyListCtrl* goods = Goods();
        CControlItem* list = editor->FindItem(CRZTMSShippingOrderDlg::kGoodsList);
        ASSERT_TRUE(goods != nullptr && list != nullptr);
        int index = 0;
        for (const GoodsLine& line : lines) {
            // A new form already has one row, so the first line goes there and only later lines
            // ask for another.
            if (index > 0)
                editor->OnListEditNextRow(0, list->id);
            ASSERT_GT(goods->GetItemCount(), index);
            // Cells are addressed by row id, not by position. The position is turned into an id
            // here and then advanced for the next line.
            const int row = goods->GetRowId(index++);
            goods->SetItemTextByName(row, "goods_name", line.name);
            goods->SetItemTextByName(row, "package_name", line.package);
            goods->SetItemTextByName(row, "piece", line.piece);
            goods->SetItemTextByName(row, "weight", line.weight);
        }
    }
};

// One broken field and the complete text expected for it. Since the whole message is compared, a
// second complaint in the same box would fail the case too.
struct CheckCase {
    const char* field; // emptied or set before the save
    const char* value;
    const char* message;
};

TEST_F(WaybillEditorSave, EachFailedCheckShowsItsOneMessageAndSendsNothing)
{
    // The clock is fixed so that the accept date can be judged: 2026-12-17 09:30:00 is exactly now
    // and passes, while the 2032 date lies years ahead and is refused.
    platform::test::PinnedWallClock clock(2026, 12, 17, 9, 30, 0);
    const CheckCase cases[] = {
        {"dest_station", "", "    【到站】不能为空，请输入到站后再保存!"},
        {"origin_station", "", "    【发站】不能为空，请输入发站后再保存!"},
        // A mandatory field (red value) is refused by the framework's own check first.
        {"delivery_type", "", "【送货方式:】的内容不能为空，请输入正确内容后再保存!"},
        {"rebate", "5", "    【回扣已付】不能为空，请选择回扣是否已付后再保存!"},
        {"unit_of_weight", "", "    【重量单位】为选择，请选择重量单位后在保存!"},
        {"unit_of_volume", "", "    【体积单位】为选择，请选择体积单位后在保存!"},
        {"accept_date", "2032-12-20 09:00:00", "【受理时间】输入有误，请输入正确后再保存！"},
        {"collect_freight", "10", "该票货有【代收运费】，结算方式不允许选择【到付】！"},
    };
    // All cases share this one form, so each round first repairs what the one before it broke.
    OpenNew();
    for (const CheckCase& c : cases) {
        // Brings every field used by the cases back to a valid value, leaving only the current
        // case to fail. Without clearing the rebate, for example, the 5 typed in the fourth case
        // would be refused again in the fifth.
        FillRequired();
        Type("unit_of_weight", "kg");
        Type("unit_of_volume", "m3");
        Type("rebate", "");
        Type("accept_date", "2026-12-17 09:30:00");
        if (std::string(c.field) == "collect_freight") {
            // Typed after settlement "collect" was chosen: the save refuses the pair too.
            CControlItem* freight = new CControlItem;
            // The layout may lack this field. If so, the new item is handed to the form, which
            // keeps it; otherwise it is deleted and the existing field is used.
            freight->name = "collect_freight";
            freight->db_type = "money";
            if (Field("collect_freight") == nullptr)
                editor->FindItem(CRZTMSShippingOrderDlg::kTable)->AddChild(freight);
            else
                delete freight;
            // The settlement is set first and the amount is then written straight into the value
            // member, so the refused pair is in place when the save checks it.
            Field("settlement_type")->SetValue("collect");
            Field("collect_freight")->value = "10";
        } else {
            Type(c.field, c.value);
        }
        EXPECT_EQ(SaveAndWaitForWarning(), c.message) << c.field;
        // Takes the pair apart again, since an added freight field remains in the form after its
        // case.
        Field("settlement_type")->SetValue("prepay");
        if (CControlItem* freight = Field("collect_freight"))
            freight->value = "";
    }
    // Checked once after the loop, so it covers every case: none of them reached the service.
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrder").empty());
}

TEST_F(WaybillEditorSave, RebateOfZeroNeedsNoPaidMark)
{
    OpenNew();
    FillRequired();
    // The rebate is judged as an amount, not as text: "0.00" is not empty but needs no paid mark,
    // whereas 5 without one is refused.
    Type("rebate", "0.00");
    EXPECT_EQ(SaveAndWait(), "");
    EXPECT_EQ(fake.CallsTo("/api/insertRZSOrder").size(), 1u);
}

TEST_F(WaybillEditorSave, ProvinceRoutingChecksOnlyTheFieldsTheFormHas)
{
    // Set before the form opens, so that the new waybill is entered under province routing from
    // the start.
    session.sOrderWithProvinceCityCounty = true;
    OpenNew();
    FillRequired();
    // All four regions are filled first, so only the one emptied afterwards can be missing.
    for (const char* region :
         {"consignor_province", "consignor_city", "consignee_province", "consignee_city"})
        Type(region, "x");
    Type("consignor_city", "");
    EXPECT_EQ(SaveAndWaitForWarning(), "    【发货市】不能为空，请输入后再保存!");
    // A field the layout lacks is never required: the check goes on to the next.
    CControlItem* city = Field("consignor_city");
    // The city is still empty when it is taken out. Its message would come first if the check
    // looked for it regardless, so the message about the consignee's province proves that it was
    // passed over. Once removed, the item belongs to the test, which deletes it at the end.
    editor->FindItem(CRZTMSShippingOrderDlg::kTable)->RemoveChild(city);
    Type("consignee_province", "");
    EXPECT_EQ(SaveAndWaitForWarning(), "    【收货省】不能为空，请输入后再保存!");
    delete city;
}

TEST_F(WaybillEditorSave, NewWaybillIsInsertedAndTheEditorShowsTheSavedWaybill)
{
    OpenNew();
    FillRequired();
    CMyListCtrl* goods = Goods();
    ASSERT_NE(goods, nullptr);
    // A new form has an empty goods row from the start, so position 0 is valid without opening
    // one.
    const int row = goods->GetRowId(0);
    goods->SetItemTextByName(row, "goods_name", "棉布");
    goods->SetItemTextByName(row, "package_name", "纸箱");
    goods->SetItemTextByName(row, "piece", "3");
    EXPECT_EQ(SaveAndWait(), "");

    const auto sent = Sent("/api/insertRZSOrder");
    ASSERT_EQ(sent.size(), 1u);
    const CAPPParamItem* item = sent.front()->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetChildValue("dest_station"), Utf8Text(u8"宁波"));
    // A new waybill is sent without a usable id.
    EXPECT_FALSE(IsPositiveIntString(item->GetChildValue("id")));
    const CAPPParamItem* lines = item->FindChild(CRZTMSShippingOrderDlg::kGoodsList);
    ASSERT_NE(lines, nullptr);
    ASSERT_FALSE(lines->children.empty());
    // Goods lines are numbered from 1, not 0.
    EXPECT_EQ(lines->children.front()->GetChildValue("iseq"), "1");

    // The recorded result is 0 for a successful save; the failing one in the last test gives 500.
    EXPECT_EQ(editor->saves.back(), 0);
    EXPECT_FALSE(editor->m_editNew);
    // Find returning 0 means that the caption starts with this text; the rest of the waybill
    // number is left open.
    EXPECT_TRUE(editor->GetCaptionText().Find("运单信息【HZ26121900") == 0);
    // With the save done the editor is no longer in entry: it can be modified (1938) and printed
    // (1902), but there is nothing to save (1901).
    EXPECT_TRUE(Enabled(1938));
    EXPECT_FALSE(Enabled(1901));
    EXPECT_TRUE(Enabled(1902));
    // The names of the save are remembered for the next waybill.
    EXPECT_EQ(Count("select count(*) from RZ_GOODS_NAME where name='" + Utf8Text(u8"棉布") + "'"), 1);
    EXPECT_EQ(Count("select count(*) from RZ_PACKAGE_NAME where name='" + Utf8Text(u8"纸箱") + "'"), 1);
    // 宁波 was sent as the destination, yet it is expected in RZ_ORIGIN_STATION.
    EXPECT_EQ(Count("select count(*) from RZ_ORIGIN_STATION where name='" + Utf8Text(u8"宁波") + "'"), 1);
}

// What the service receives of a new waybill is what was typed, field by field: stations,
// consignor and consignee, the settlement and its split, the fees, every goods line.
TEST_F(WaybillEditorSave, TheServiceReceivesEveryFieldAndGoodsLineAsTyped)
{
    OpenNew();
    FillRequired();
    // The amounts agree with each other: 120 freight, 15 delivery and 5 insurance make the 140 to
    // collect.
    const std::pair<const char*, const char8_t*> typed[] = {
        {"origin_station", u8"杭州"},
        {"dest_station", u8"宁波"},
        {"consignor_name", u8"杭州恒达纺织有限公司"},
        {"consignor_phone", u8"0571-86901234"},
        {"consignee_name", u8"宁波海曙百货商行"},
        {"consignee_phone", u8"0574-87301234"},
        {"consignee_address", u8"宁波市海曙区中山西路88号"},
        {"settlement_type", u8"collect"},
        {"freight", u8"120"},
        {"delivery_fee", u8"15"},
        {"insurance", u8"5"},
        {"collect", u8"140"},
    };
    CAPPParamItem expected;
    // A field missing from the layout is neither typed nor expected, so the comparison covers just
    // what a user could enter.
    for (const auto& [field, value] : typed) {
        if (Field(field) == nullptr)
            continue;
        Type(field, Utf8Text(value).c_str());
        expected.AddChild(field, Utf8Text(value));
    }
    // Keeps the skipping above from emptying the test: of the twelve fields at most two may be
    // missing.
    EXPECT_GE(expected.children.size(), 10u) << "the form lacks the fields this is about";
    CMyListCtrl* goods = Goods();
    ASSERT_NE(goods, nullptr);
    const struct {
        const char8_t* name;
        const char* piece;
        const char* weight;
        const char* volume;
    } lines[] = {{u8"棉布", "3", "45.5", "0.6"}, {u8"丝绸", "2", "12", "0.15"}};
    // Built with the same name and nesting as the request, so that the lines are compared along
    // with the header.
    CAPPParamItem* expectedLines = expected.AddArray(CRZTMSShippingOrderDlg::kGoodsList);
    CControlItem* list = editor->FindItem(CRZTMSShippingOrderDlg::kGoodsList);
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < std::size(lines); ++i) {
        // Enter past a filled last row opens the next one, as the user goes on.
        if (i > 0)
            editor->OnListEditNextRow(0, list->id);
        ASSERT_GT(goods->GetItemCount(), static_cast<int>(i));
        const int row = goods->GetRowId(static_cast<int>(i));
        CAPPParamItem* line = expectedLines->AddObject("item");
        // The grid shows its cells in the program's code page; the request carries UTF-8.
        const std::string name = Utf8Text(lines[i].name);
        // The cell gets the converted text while the expected line keeps UTF-8, so the comparison
        // also covers the conversion back.
        goods->SetItemTextByName(row, "goods_name", platform::Utf8ToGbkString(name).c_str());
        line->AddChild("goods_name", name);
        for (const auto& [column, value] : {std::pair<const char*, const char*>{"piece", lines[i].piece},
                                            {"weight", lines[i].weight},
                                            {"volume", lines[i].volume}}) {
            goods->SetItemTextByName(row, column, value);
            line->AddChild(column, value);
        }
    }
    EXPECT_EQ(SaveAndWait(), "");

    const auto sent = Sent("/api/insertRZSOrder");
    ASSERT_EQ(sent.size(), 1u);
    const CAPPParamItem* item = sent.front()->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the differences themselves.
    EXPECT_EQ(FieldDifferences(expected, *item), std::vector<std::string>{});
}

// Entered one order per goods line, a new waybill goes as one monthly waybill per line, each with
// its line and its line's freight beside the header's fields.
TEST_F(WaybillEditorSave, PerLineEntrySendsOneMonthlyWaybillPerGoodsLine)
{
    OpenNew();
    FillRequired();
    Type("consignor_name", Utf8Text(u8"杭州恒达纺织有限公司").c_str());
    // This hidden field is what sets the test apart: without it, as in the test above, two goods
    // lines travel in one waybill.
    editor->FindItem(CRZTMSShippingOrderDlg::kTable)
        ->AddItem("one_order_one_goods", "", "0", "bool", "hidden", 0);
    CMyListCtrl* goods = Goods();
    ASSERT_NE(goods, nullptr);
    CControlItem* list = editor->FindItem(CRZTMSShippingOrderDlg::kGoodsList);
    ASSERT_NE(list, nullptr);
    const struct {
        const char8_t* name;
        const char* freight;
    } lines[] = {{u8"棉布", "30"}, {u8"丝绸", "45"}};
    for (size_t i = 0; i < std::size(lines); ++i) {
        if (i > 0)
            editor->OnListEditNextRow(0, list->id);
        ASSERT_GT(goods->GetItemCount(), static_cast<int>(i));
        const int row = goods->GetRowId(static_cast<int>(i));
        goods->SetItemTextByName(row, "goods_name",
                                 platform::Utf8ToGbkString(Utf8Text(lines[i].name)).c_str());
        goods->SetItemTextByName(row, "piece", "1");
        // The freight is entered per line here, since each line is to become a waybill with its
        // own fees.
        goods->SetItemTextByName(row, "freight", lines[i].freight);
    }
    EXPECT_EQ(SaveAndWait(), "");

    const auto sent = Sent("/api/insertRZSOrder");
    // The split happens within one request: a single call carrying two records.
    ASSERT_EQ(sent.size(), 1u);
    const CAPPParamItem* items = sent.front()->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), std::size(lines));
    for (size_t i = 0; i < std::size(lines); ++i) {
        const CAPPParamItem* record = items->children[i].get();
        EXPECT_EQ(record->GetChildValue("consignor_name"), Utf8Text(u8"杭州恒达纺织有限公司"));
        // The settlement becomes monthly, and the line's freight fills the total, the freight and
        // the monthly share, while prepay is 0. The first record thus has 30 in all three fields
        // and the second 45.
        EXPECT_EQ(record->GetChildValue("settlement_type"), "monthly");
        EXPECT_EQ(record->GetChildValue("prepay"), "0");
        for (const char* fee : {"total_fee", "freight", "monthly"})
            EXPECT_EQ(record->GetChildValue(fee), lines[i].freight) << fee;
        const CAPPParamItem* recordLines = record->FindChild(CRZTMSShippingOrderDlg::kGoodsList);
        ASSERT_NE(recordLines, nullptr);
        ASSERT_EQ(recordLines->children.size(), 1u);
        EXPECT_EQ(recordLines->children.front()->GetChildValue("goods_name"), Utf8Text(lines[i].name));
        EXPECT_EQ(recordLines->children.front()->GetChildValue("iseq"), "1");
    }
}

TEST_F(WaybillEditorSave, ModifiedWaybillGoesToTheUpdatePath)
{
    OpenSaved("60001");
    editor->OnCommandId(0, 1938);
    EXPECT_TRUE(editor->m_editModify);
    // The edit has to follow command 1938, which puts the opened waybill into modify mode; the
    // change then enables 1901 and 1905.
    Type("remark", Utf8Text(u8"改为下午送").c_str());
    EXPECT_TRUE(Enabled(1901));
    EXPECT_TRUE(Enabled(1905));
    EXPECT_EQ(SaveAndWait(), "");
    const auto sent = Sent("/api/updateRZSOrder");
    ASSERT_EQ(sent.size(), 1u);
    const CAPPParamItem* item = sent.front()->FindChild("items")->FindChild("item");
    // The id travels inside the item and tells the service which waybill to change.
    EXPECT_EQ(item->GetChildValue("id"), "60001");
    EXPECT_EQ(item->GetChildValue("remark"), Utf8Text(u8"改为下午送"));
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrder").empty());
    EXPECT_FALSE(editor->m_editModify);
    EXPECT_TRUE(Enabled(1938));
}

TEST_F(WaybillEditorSave, OfflineWaybillIsStoredLocallyAndALaterEditUpdatesTheSameRow)
{
    // Set before the form opens, so the whole entry is made offline.
    env.offline = true;
    OpenNew();
    FillRequired();
    EXPECT_EQ(SaveAndWait(), "");
    EXPECT_EQ(editor->saves.back(), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER"), 1);
    // The local store gives the waybill a positive id and the editor's record takes it over. The
    // later edit needs it to find its row again.
    const std::string localId = editor->m_record.GetValue("id").str();
    ASSERT_TRUE(IsPositiveIntString(localId));
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrder").empty());

    editor->OnCommandId(0, 1938);
    ASSERT_TRUE(editor->m_editModify);
    Type("consignee_name", Utf8Text(u8"宁波江东五金店").c_str());
    EXPECT_EQ(SaveAndWait(), "");
    // Still one row: the second save did not insert a copy. The next query checks that this row
    // has the same id and the new name.
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER"), 1);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER where id=" + localId + " and consignee_name='" +
                    Utf8Text(u8"宁波江东五金店") + "'"),
              1);
    EXPECT_TRUE(fake.CallsTo("/api/updateRZSOrder").empty());
}

// Offline, the stored header shows what its goods lines hold: the names and packages each once,
// the pieces and weights summed.
TEST_F(WaybillEditorSave, AnOfflineWaybillsStoredHeaderSummarisesItsGoodsLines)
{
    env.offline = true;
    OpenNew();
    FillRequired();
    // The repeated cloth and box are listed once, in the order of first appearance. The pieces
    // give 3 + 2 + 1 = 6. The weights give 1.5 + 0.25 = 1.75, the blank one adding nothing.
    TypeGoods({{"cloth", "box", "3", "1.5"}, {"shoes", "bag", "2", "0.25"}, {"cloth", "box", "1", ""}});
    EXPECT_EQ(SaveAndWait(), "");
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER where goods_name='cloth/shoes' and "
                    "package_name='box/bag' and piece=6 and weight=1.75"),
              1);
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrder").empty());
}

TEST_F(WaybillEditorSave, AnOfflineSumPastSixtyFourBitsIsSaidAndStoresNothing)
{
    env.offline = true;
    OpenNew();
    FillRequired();
    // Two weights of 9,000,000,000,000 would add up to 18,000,000,000,000, which the sum for the
    // header refuses. The overflow is reported instead of storing a wrapped number.
    TypeGoods({{"steel", "crate", "1", "9000000000000"}, {"steel", "crate", "1", "9000000000000"}});
    EXPECT_EQ(SaveAndWaitForWarning(), "金额或数量过大，无法计算！");
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER"), 0);
    // The form stays as typed, to be saved again.
    EXPECT_TRUE(editor->m_editNew);
    // No id is left behind, so the next save is again an insert and not an update of a row that
    // was never written.
    EXPECT_TRUE(editor->m_record.GetValue("id").IsEmpty());
}

TEST_F(WaybillEditorSave, FailedSaveKeepsTheEntryAndDropsThePendingPrint)
{
    fake.FailPath("/api/insertRZSOrder", FakeFault::ServiceError, 1);
    OpenNew();
    FillRequired();
    Field("consignee_name")->SetValue(Utf8Text(u8"宁波海曙百货商行").c_str());
    // Command 1470 asks for save and print, so a print is already waiting when the insert fails.
    const std::string warning = CommandWarningAfterSave(1470);
    EXPECT_FALSE(warning.empty());
    EXPECT_EQ(editor->saves.back(), 500);
    EXPECT_TRUE(editor->m_editNew);
    EXPECT_TRUE(editor->prints.empty());
    // The waiting print is cancelled with the failed save, so it cannot come out after a later one
    // that only saves.
    EXPECT_EQ(editor->m_printAfterSave, 0);
    // Saving remains possible, so the same entry can be sent again.
    EXPECT_TRUE(Enabled(1901));
}

} // namespace
