// The stock-out editor's goods from stock through a recording stock picker, and the built-in
// notes of both editors: checked by their properties without windows, routed by print type, and
// drawn as a page.

#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/wms/orders/WmsOrderEditorSample.h"

#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/Jpeg.h"
#include "platform/system/Files.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace
{

const std::string kStockCustomerName = Utf8Text(u8"杭州恒达纺织有限公司");

// What the stock picker was handed, and the rows it hands back.
DialogOpenArgs g_stockPickerArgs;
// Counts the pickers made since SetUp. It lives outside the fixture, like its two neighbours,
// because the creator that fills them captures nothing.
int g_stockPickers = 0;
// JSON texts, read at the moment the picker is created. A test has to fill them before it sends
// the command that opens the picker.
std::vector<std::string> g_pickedRows;

// Needs no behaviour of its own: its creator has already put the rows into the result tree, and
// the answer comes from the modal script.
class CRecordingStockPicker : public CRecordingEditor
{
};

const CControlItem* NoteItem(const CControlItem& root, const char* name)
{
    return root.FindItemSz(name);
}

} // namespace

class WmsOrderStockAndNotesTest : public WmsOrderEditorTest
{
  protected:
    // The counter and the rows outlive a test and are cleared here. The recorded arguments are not
    // cleared: they stay those of the last picker made.
    void SetUp() override
    {
        WmsOrderEditorTest::SetUp();
        g_stockPickers = 0;
        g_pickedRows.clear();
        RegisterDialogCreator(
            "CWarehouseAddGoodsForOutDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                ++g_stockPickers;
                g_stockPickerArgs = args;
                // The picked stock rows, each with its quantity, as the picker leaves them at OK.
                for (const std::string& json : g_pickedRows) {
                    CAPPParamItem row;
                    // Without a result tree from the opener, or with a text that does not parse,
                    // the row is left out silently. A mistyped sample row therefore shows up as a
                    // missing goods line, not as an error here.
                    if (args.resultTree && ParseJsonText(&row, json.c_str(), static_cast<int>(json.size()))) {
                        row.name = "item";
                        args.resultTree->AppendCopy(&row);
                    }
                }
                return std::make_unique<CRecordingStockPicker>();
            });
    }
};

// A picked row stands for one place in the stock, not for one code. The test therefore picks the
// same code from several places and checks what becomes of the id, the quantity and the rates of
// each row.
TEST_F(WmsOrderStockAndNotesTest, PickedStockRowsBecomeNewGoodsLinesOfAStockOutOrder)
{
    editorSession.options.feeChargeType = "goods";
    // Registered before Open, so that the editor builds its goods grid under the name of the
    // stock-out list.
    RegisterDialogCreator("CRZWMSOrderGoodsListSubDlg",
                          [](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                              return std::make_unique<CTestGoodsGrid>("WMS_ORDER_OUT_GOODS_LIST");
                          });
    auto editor = Open("CRZWMSOrderOutDlg",
                       {{"customer_name", kStockCustomerName.c_str()},
                        {"customer_id", "3001"},
                        {"warehouse_id", "21"},
                        {"contract_number", "HT-2026-118"},
                        {"department_id", "12"}},
                       true);
    // The new lines take this rate as their w_unloading_rate, so the customer's record has to be
    // in before anything is picked.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor->GetItemValue("RZ_CUSTOMER", "loading_rate") == "13.5"; }, 5000));
    CTestGoodsGrid* goods = GoodsGrid(*editor);
    ASSERT_NE(goods, nullptr);
    // Has the code of three of the picked rows but another stock id. If lines were told apart by
    // code, as they are when goods are added to a stock-in, those rows would be refused.
    goods->AddLine({{"number", "SP-1003"}, {"quantity", "1"}, {"wms_goods_stock_id", "800"}});
    // Just the id, code, quantity and place differ from row to row. The packing is fixed at 4
    // pieces to a package, which the package counts below rely on.
    const auto row = [](const char* id, const char* number, const char* quantity, const char* location) {
        return std::string(R"({"id":")") + id + R"(","number":")" + number + R"(","quantity":")" + quantity +
               R"(","warehouse_location_code":")" + location +
               R"(","stock_meter":"piece","package_piece":"4","package_unit":"box","piece_unit":"bag","item_weight":"25","weight_unit":"kg","stock":"40"})";
    };
    g_pickedRows = {row("801", "SP-1003", "10", "A-01"), row("802", "SP-1003", "5", "A-02"),
                    row("803", "", "3", "A-03"), row("804", "SP-1003", "2", "B-07"),
                    row("805", "SP-1004", "1", "C-11")};
    const size_t ratesBefore = fake.CallsTo("/api/queryWMSRate").size();
    // The answer is queued first, as the command opens the picker modally and would otherwise find
    // nothing to close it.
    platform::test::PushModalAnswer(IDOK);
    editor->OnCommandId(0, 1912);
    platform::test::ClearModalScript();

    EXPECT_EQ(g_stockPickers, 1);
    EXPECT_EQ(g_stockPickerArgs.GetField("customer_id"), "3001");
    EXPECT_EQ(g_stockPickerArgs.GetField("customer_name"), kStockCustomerName.c_str());
    EXPECT_EQ(g_stockPickerArgs.GetField("warehouse_id"), "21");
    EXPECT_EQ(g_stockPickerArgs.GetField("contract_number"), "HT-2026-118");

    // Three rows of one code from three places are three lines; the row without a code is none.
    ASSERT_EQ(goods->Grid()->GetItemCount(), 5);
    // The id of a picked row becomes the line's wms_goods_stock_id. New lines follow the one
    // already there, in the order of picking, and 803 is absent because it has no code.
    const char* stockIds[] = {"800", "801", "802", "804", "805"};
    for (int pos = 0; pos < 5; ++pos) {
        const CRZTable* line = goods->Line(pos);
        SCOPED_TRACE(pos);
        EXPECT_EQ(line->GetValue("wms_goods_stock_id"), stockIds[pos]);
        if (pos == 0)
            continue;
        // The stock row's id has moved to the stock id field. Left here as well, it would make a
        // new line look like one already stored.
        EXPECT_EQ(line->GetValue("id"), "");
        // These are the customer's rates for a stock-out, 13.5 and 6.5, where a stock-in fills the
        // same two fields with 12 and 7.
        EXPECT_EQ(line->GetValue("w_unloading_rate"), "13.5");
        EXPECT_EQ(line->GetValue("w_forklift_rate"), "6.5");
        EXPECT_FALSE(line->GetValue("package_quantity").IsEmpty());
        EXPECT_FALSE(line->GetValue("descr").IsEmpty());
    }
    // Row 801 has 10 pieces at 4 to a package: 10 / 4 gives 2 whole packages, and the 2 pieces
    // left over are the bulk quantity.
    EXPECT_EQ(goods->Line(1)->GetValue("package_quantity"), "2");
    EXPECT_EQ(goods->Line(1)->GetValue("bulk_quantity"), "2");
    EXPECT_TRUE(goods->list->modified || goods->list->modified_count > 0);
    // One rate query per new code of the batch.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSRate").size() >= ratesBefore + 2; }, 5000));
    Settle();
    std::vector<std::string> asked;
    const auto sent = ParamsSentTo("/api/queryWMSRate");
    // SP-1003 is asked once for its three new lines and SP-1004 once, which makes the two queries
    // waited for. That SP-1003 was already on the order does not spare it the query.
    for (size_t i = ratesBefore; i < sent.size(); ++i) {
        if (sent[i].front().starts_with("number="))
            asked.push_back(sent[i].front());
    }
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"number=SP-1003", "number=SP-1004"}));

    // A cancelled picker adds nothing.
    g_pickedRows = {row("806", "SP-1004", "1", "C-12")};
    // The creator has put row 806 into the result tree before the cancel is played. The editor
    // must go by the answer, not by whether the tree is empty.
    platform::test::PushModalAnswer(IDCANCEL);
    editor->OnCommandId(0, 1912);
    platform::test::ClearModalScript();
    EXPECT_EQ(goods->Grid()->GetItemCount(), 5);
    editor->DestroyWindow();
}

// The sizes are worked out again from the paper, in tenths of a millimetre, and compared with the
// layout tree. Nothing is drawn, so a wrong formula is reported with its numbers.
TEST_F(WmsOrderStockAndNotesTest, TheStockInNoteFollowsItsFormulas)
{
    struct Case {
        const char* printType;
        int landscape;
        // The height of a row on the note, on which the vertical places below depend. V is the
        // step between the columns of values.
        int G;
        int V;
        const char* bracket;
        const char* table;
    };
    // The first case returns at the end on purpose: the receiving note has switched the main list
    // to its own table by then, and the stock-in note must switch it back.
    const Case cases[] = {{"wms_in_order", 0, 151, 333, "【入库单】", "WMS_ORDER_IN_GOODS_LIST"},
                          {"wms_in_order", 1, 103, 623, "【入库单】", "WMS_ORDER_IN_GOODS_LIST"},
                          {"wms_receiving_order", 0, 151, 333, "【收货单】", "WMS_ORDER_IN_GOODS_ITEM"},
                          {"wms_in_order", 0, 151, 333, "【入库单】", "WMS_ORDER_IN_GOODS_LIST"}};
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"department_id", "12"}}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printType) + (c.landscape ? " landscape" : " portrait"));
        // The layout comes as a new tree that the caller owns, hence the unique_ptr.
        std::unique_ptr<CControlItem> note(editor->BuildPrintLayout(c.printType, c.landscape));
        ASSERT_TRUE(note);
        const int W = c.landscape ? 2970 : 2100;
        const int H = c.landscape ? 2100 : 2970;
        EXPECT_EQ(note->type, "note");
        EXPECT_EQ(note->name, "WMS_ORDER");
        EXPECT_EQ(note->value_rc, CRect(0, 0, W, H));
        EXPECT_EQ(note->fmt, 0x1800000u);
        EXPECT_EQ(NoteItem(*note, "title")->displayname, std::string("杭州分公司") + c.bracket);
        EXPECT_EQ(NoteItem(*note, "title")->name_rc, CRect(100, 120, W - 100, 2 * c.G + 120));
        // The top of the first row below the title, with whole-number division. Upright, G is 151:
        // 37 + 302 + 120 = 459. On its side, G is 103: 25 + 206 + 120 = 351.
        const int y0 = c.G / 4 + 2 * c.G + 120;
        EXPECT_EQ(NoteItem(*note, "op_time")->name_rc, CRect(280, y0, 460, y0 + c.G));
        EXPECT_EQ(NoteItem(*note, "remark")->value_rc,
                  CRect(820 + 2 * c.V, y0 + c.G, 820 + 3 * c.V, y0 + 2 * c.G));
        const CControlItem* table = NoteItem(*note, c.table);
        ASSERT_NE(table, nullptr);
        // The table begins two rows under y0 and leaves four and a half rows for the foot. Upright
        // it runs from 459 + 302 = 761 to 2970 - 604 - 75 = 2291.
        EXPECT_EQ(table->value_rc, CRect(100, y0 + 2 * c.G, W - 100, H - 4 * c.G - c.G / 2));
        EXPECT_EQ(table->GetChildCount(), 9);
        const int u = (W - 200) / 11;
        // A column's name_rc.right is its width, not a place on the page. The ninth and last
        // column takes two shares: upright u is 1900 / 11 = 172, so it is 344 wide.
        EXPECT_EQ(table->GetChild(8)->name_rc.right, 2 * u);
        // The main list follows the note's table and keeps it after printing.
        EXPECT_EQ(editor->m_mainListName, c.table);
        const CControlItem* auditor = note->FindItem("verification_info");
        ASSERT_NE(auditor, nullptr);
        EXPECT_EQ(auditor->displayname, "审核签字:");
        EXPECT_EQ(auditor->value_rc.Height(), 0);
    }
    editor->DestroyWindow();
}

// Both editors are asked for each type, so a type that reached the wrong editor, or both of them,
// would be seen as well as one that reached none.
TEST_F(WmsOrderStockAndNotesTest, EachPrintTypeReachesTheEditorThatHasItsNote)
{
    auto in = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"department_id", "12"}}, true);
    auto out = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg", {{"department_id", "12"}}, true);
    struct Case {
        const char* printType;
        const char* inTitle;  // empty: no layout
        const char* outTitle; // empty: no layout
    };
    // wms_shipping_order is answered by the stock-in editor, despite its name, and with the title
    // of the plain stock-in note.
    const Case cases[] = {{"wms_in_order", "杭州分公司【入库单】", ""},
                          {"wms_receiving_order", "杭州分公司【收货单】", ""},
                          {"wms_shipping_order", "杭州分公司【入库单】", ""},
                          {"wms_out_order", "", "杭州分公司【出库单】"},
                          {"wms_delivery_order", "", "杭州分公司【送货单】"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printType);
        std::unique_ptr<CControlItem> inNote(in->BuildPrintLayout(c.printType, 0));
        std::unique_ptr<CControlItem> outNote(out->BuildPrintLayout(c.printType, 0));
        // An editor without a note for the type returns null, which is compared as an empty title.
        EXPECT_EQ(inNote ? inNote->FindItemSz("title")->displayname.str() : std::string(), c.inTitle);
        EXPECT_EQ(outNote ? outNote->FindItemSz("title")->displayname.str() : std::string(), c.outTitle);
    }
    in->DestroyWindow();
    out->DestroyWindow();
}

// The right-hand fields are checked against the page width on both paper directions, as rounding
// in the column widths moves their edges.
TEST_F(WmsOrderStockAndNotesTest, TheStockOutNotesEndInsideThePage)
{
    auto out = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg", {{"department_id", "12"}}, true);
    for (const int landscape : {0, 1}) {
        SCOPED_TRACE(landscape);
        const int W = landscape ? 2970 : 2100;
        // Upright this is 1880 / 4 - 180 = 290, on its side 2750 / 4 - 180 = 507. The order number
        // then ends at 820 + 4 * 290 = 1980, exactly at W - 120, but on its side at 2848, two
        // short of 2850, because the division drops the rest.
        const int V = (W - 220) / 4 - 180;
        std::unique_ptr<CControlItem> note(out->BuildOutOrderNote(landscape));
        EXPECT_EQ(note->FindItemSz("order_number")->value_rc.right, 820 + 4 * V);
        EXPECT_EQ(note->FindItemSz("order_number")->value_rc.Height(), 70);
        EXPECT_EQ(note->FindItemSz("note_number")->value_rc.right, W - 120);
        // Every caption but the title's stands to the right.
        for (const CControlItem* item : note->GetChildren())
            EXPECT_EQ(item->namealign, item->name == "title" ? 0x44000000u : 0x20000000u) << item->name.str();
        const CControlItem* bar = note->FindItemSz("bottom_bar");
        ASSERT_NE(bar, nullptr);
        // The auditor has a field of its own, apart from the one who collects the goods.
        const CControlItem* auditor = bar->FindItemSz("verification_info");
        ASSERT_NE(auditor, nullptr);
        EXPECT_EQ(auditor->displayname, "审核人签字:");
        EXPECT_NE(bar->FindItemSz("picking_name"), nullptr);

        std::unique_ptr<CControlItem> delivery(out->BuildDeliveryNote(landscape));
        // Without the 180 taken off above, a column is 470 wide upright and 687 on its side. The
        // remark's right edge comes to 1980 and 2848, the same edges as the order number has on
        // the stock-out note.
        const int D = (W - 220) / 4;
        EXPECT_EQ(delivery->FindItemSz("remark")->value_rc.right, 4 * D + 100);
        EXPECT_EQ(delivery->FindItemSz("note_number")->value_rc.Height(), 60);
        EXPECT_EQ(delivery->value_font_size, 11);
        const CControlItem* table = delivery->FindItemSz("WMS_ORDER_OUT_GOODS_LIST");
        ASSERT_NE(table, nullptr);
        // The widths are added up because each column stores its own width in name_rc.right; none
        // of them holds a running position.
        int widths = 0;
        for (const CControlItem* column : table->GetChildren())
            widths += column->name_rc.right;
        // Two columns are half a share wide, and each half is rounded down by itself. On its side
        // u is 251, so they add 2 * 125 = 250, not 251, and the sum is 2760 of the 2770 there are
        // to share.
        const int u = (W - 200) / 11;
        EXPECT_EQ(widths, 10 * u + 2 * (u / 2));
    }
    out->DestroyWindow();
}

namespace
{

// The note of the print type drawn as a page into a JPEG file and read back.
platform::test::Snapshot DrawnNote(CRZWMSOrderDlg& editor, const char* printType, const std::string& path)
{
    platform::test::Snapshot page;
    std::unique_ptr<CControlItem> tree(editor.BuildPrintLayout(printType, 0));
    EXPECT_TRUE(tree);
    if (!tree)
        return page;
    // A file left by an earlier run must not be read back as the result of this one.
    std::filesystem::remove(path);
    // The note goes to the drawing as XML, not as the tree, so whatever WriteXml leaves out of the
    // layout is missing from the page too.
    EXPECT_EQ(editor.RenderNoteToJpeg(tree->WriteXml(), path.c_str()), 1);
    std::ifstream file(path, std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<BYTE> rgb;
    EXPECT_TRUE(platform::DecodeJpeg(bytes.data(), bytes.size(), rgb, page.width, page.height));
    // The decoder gives three bytes for each pixel, and the snapshot holds one opaque ARGB value.
    // The bound i + 2 also keeps the loop from running when the decoding failed and left no bytes.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        page.argb.push_back(0xFF000000u | (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
    return page;
}

} // namespace

// Checks that ink reaches the paper at all: how wide the page is and how many of its pixels are
// not white. Where each item stands is left to the tests of the layout trees.
TEST_F(WmsOrderStockAndNotesTest, TheNotesAreDrawnAsPages)
{
    auto in = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"department_id", "12"}}, true);
    auto out = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg", {{"department_id", "12"}}, true);
    // Without the variable the JPEG files go to the system's temporary folder. The PNG copies are
    // written just when the variable is set.
    const std::filesystem::path folder = std::getenv("TAVO_WMS_PNG_DIR")
                                             ? std::getenv("TAVO_WMS_PNG_DIR")
                                             : std::filesystem::temp_directory_path();
    const struct {
        CRZWMSOrderDlg* editor;
        const char* printType;
        const char* file;
    } notes[] = {{in.get(), "wms_in_order", "wms_in_note.jpg"},
                 {out.get(), "wms_out_order", "wms_out_note.jpg"},
                 {out.get(), "wms_delivery_order", "wms_delivery_note.jpg"}};
    for (const auto& note : notes) {
        SCOPED_TRACE(note.file);
        const platform::test::Snapshot page =
            DrawnNote(*note.editor, note.printType, (folder / note.file).string());
        // The page holds the drawn note: captions, lines and the goods table's grid.
        EXPECT_EQ(page.width, 2100 * 96 / 254); // 210 mm at 96 dpi
        // The page is 793 pixels wide, so 5000 pixels are about six full lines across it: far more
        // than a title alone needs to pass for a blank page, yet far less than a whole page of
        // ink.
        EXPECT_GT(page.CountDifferent(CRect(0, 0, page.width, page.height), RGB(255, 255, 255)), 5000);
        if (std::getenv("TAVO_WMS_PNG_DIR"))
            (void)page.SavePng((folder / (std::string(note.file) + ".png")).string().c_str());
    }
    in->DestroyWindow();
    out->DestroyWindow();
}

// The box left of the stock-in note's title holds the company's logo when the company stores
// one under its key, and is blank paper when it does not: no placeholder text is printed there.
TEST_F(WmsOrderStockAndNotesTest, TheStockInNotePrintsTheCompanyLogoOrNothingBesideItsTitle)
{
    auto in = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"department_id", "12"}}, true);
    const TempDir temp;
    // The process id keeps test runs that go on at the same time from writing and removing each
    // other's picture.
    const std::string key = "wms-note-logo-" + std::to_string(::getpid());
    // The program's own data folder is where the note looks up the key. The text is joined without
    // a separator, so ProgramFolder has to end in one.
    const std::string data = platform::ProgramFolder() + "data";
    std::filesystem::create_directories(data);
    const std::string logo = data + "/" + key + ".jpg";
    {
        // A dark grey 90 x 40 picture.
        const std::vector<BYTE> rgb(90 * 40 * 3, 60);
        std::vector<BYTE> jpeg;
        ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), 90, 40, 90 * 3, 90, jpeg));
        // The stream closes at the end of this block, so the whole picture is on the disk before a
        // note is drawn.
        std::ofstream file(logo, std::ios::binary);
        file.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    }
    // (190, 120) to (640, 422) in tenths of a millimetre at 96 dpi, a few pixels inside.
    const CRect box(75, 49, 239, 157);
    // 164 x 108 pixels make 17712, and nine tenths of that is 15940. A picture kept to its 90 to
    // 40 shape would cover about two thirds of the box, so the logo has to be stretched over it to
    // pass.
    const int area = box.Width() * box.Height();
    // No key, a key with a file, and a key without one. The missing file comes after the stored
    // one, so a logo still remembered from the page before would be caught.
    const struct {
        std::string key;
        bool inked;
    } cases[] = {{"", false}, {key, true}, {key + "-missing", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Changed while the editor stays open, so the key must be read anew for each note.
        editorSession.logo = c.key.c_str();
        const platform::test::Snapshot page = DrawnNote(*in, "wms_in_order", temp.File("note.jpg"));
        const int ink = page.CountDifferent(box, RGB(255, 255, 255));
        if (c.inked)
            EXPECT_GT(ink, area * 9 / 10);
        else
            EXPECT_EQ(ink, 0);
    }
    // The picture lies in the program's data folder, which the temporary folder's clean-up does
    // not reach.
    std::filesystem::remove(logo);
    in->DestroyWindow();
}

// Takes each editor from opening to a filled form and draws it. The checks are coarse, the
// window's width and the amount of ink; the picture itself can be kept for looking at.
TEST_F(WmsOrderStockAndNotesTest, BothEditorsShowASampleOrder)
{
    editorSession.options.feeChargeType = "simple";
    // The program's own item windows, so that the picture shows the values.
    ItemWindowsScope windows;
    windows.Install();
    const struct {
        const char* className;
        const char* listName;
        const char* file;
    } editors[] = {{"CRZWMSOrderInDlg", "WMS_ORDER_IN_GOODS_LIST", "wms_order_in_sample.png"},
                   {"CRZWMSOrderOutDlg", "WMS_ORDER_OUT_GOODS_LIST", "wms_order_out_sample.png"}};
    for (const auto& sample : editors) {
        SCOPED_TRACE(sample.className);
        // Static, because the creator below captures nothing and yet has to see the name of the
        // current turn. It also stays alive for as long as the creator may be called.
        static std::string listName;
        listName = sample.listName;
        RegisterDialogCreator("CRZWMSOrderGoodsListSubDlg",
                              [](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                                  return std::make_unique<CTestGoodsGrid>(listName.c_str());
                              });
        auto editor = Open(sample.className,
                           {{"customer_name", kStockCustomerName.c_str()},
                            {"customer_id", "3001"},
                            {"warehouse_id", "21"},
                            {"department_id", "12"},
                            {"bill_type", "D"},
                            {"contract_number", "HT-2026-118"}},
                           true);
        // The customer's rate prices the flat fees and offers its box types.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return Field(*editor, "other_fee") && Field(*editor, "other_fee")->GetValue() == "30"; },
            5000));
        // The grid comes from the creator registered in this turn, so it bears the list name of
        // the editor being shown.
        CTestGoodsGrid* goods = GoodsGrid(*editor);
        ASSERT_NE(goods, nullptr);
        goods->AddLine({{"number", "SP-1001"},
                        {"goods_name", "涤纶长丝 150D"},
                        {"piece", "40"},
                        {"quantity", "40"},
                        {"weight", "208"},
                        {"weight_unit", "kg"}});
        goods->AddLine({{"number", "SP-1002"},
                        {"goods_name", "锦纶弹力丝"},
                        {"piece", "24"},
                        {"quantity", "24"},
                        {"weight", "115.2"},
                        {"weight_unit", "kg"}});
        editor->QueryGoodsRatesOfLines();
        // The goods rates just asked for have to be in before the window is drawn, or the picture
        // would depend on how fast the replies come.
        Settle();
        editor->ShowWindow(SW_SHOW);
        platform::test::ProcessEvents();
        const platform::test::Snapshot shot = platform::test::RenderWindow(editor->GetSafeHwnd());
        EXPECT_EQ(shot.width, 1300);
        EXPECT_GT(shot.CountDifferent(CRect(0, 0, shot.width, shot.height), RGB(255, 255, 255)), 10000);
        if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
            (void)shot.SavePng((std::string(folder) + "/" + sample.file).c_str());
        editor->DestroyWindow();
    }
}
