#pragma once
// The warehouse order editors as the program opens them through the dialog seam, with grid pages
// that tests register in place of the order grids: the real grid base over a real list of goods
// lines, so that the editors' rate and fee steps run over rows as they would.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The goods-line columns the fee steps read and write.
inline constexpr const char* kGoodsLineColumns[] = {
    "number",           "goods_name",       "piece",           "quantity",
    "weight",           "weight_unit",      "volume",          "volume_unit",
    "w_unloading",      "v_unloading",      "w_forklift",      "v_forklift",
    "w_unloading_rate", "v_unloading_rate", "w_forklift_rate", "v_forklift_rate",
    "unloading_fee",    "forklift_fee",     "in_fee",          "out_fee",
    "package_quantity", "bulk_quantity"};

// A goods grid page as a test registers it: the real grid base over a plain list of goods lines.
class CTestGoodsGrid : public CRZWMSOrderListSubDlg
{
  public:
    explicit CTestGoodsGrid(const char* listName) : CRZWMSOrderListSubDlg(nullptr)
    {
        m_mainListName = listName;
        list = new CControlItem;
        list->type = "list";
        list->name = listName;
        list->db_type = "table";
        list->value_rc = CRect(0, 0, 1100, 200);
        // The fee columns are money, as the service's goods-line table makes them.
        for (const char* name : kGoodsLineColumns) {
            const bool fee = std::string_view(name).ends_with("_fee");
            (void)list->AddItem(name, name, "", fee ? "money" : "string", "edit", 32);
        }
        AddItem(list);
    }
    BOOL OnInitDialog() override
    {
        CRZWMSOrderListSubDlg::OnInitDialog();
        GetOrAddTableContainer(*list);
        return TRUE;
    }
    // A goods line with these fields; its row id.
    int AddLine(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        auto* record = new CRZTable;
        for (const auto& [name, value] : fields)
            record->SetValue(name, value);
        return AddRecordToList(record, list, -1);
    }
    CMyListCtrl* Grid() const { return dynamic_cast<CMyListCtrl*>(list->window); }
    CRZTable* Line(int pos) const { return Grid()->GetItemData(Grid()->GetRowId(pos)); }

    CControlItem* list;
};

// The test windows of the editors: the program's combo wherever a form holds one.
inline void CreateEditorTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "combo") {
        CreatePageControls(item, dialog, mode);
        return;
    }
    if (item.type != "list" && item.GetChildCount() > 0 && !item.window) {
        for (CControlItem* child : item.GetChildren())
            CreateEditorTestControls(*child, dialog, mode);
        if (item.type == "container" || item.type == "table" || item.type == "group")
            return;
    }
    CreateListTestControls(item, dialog, mode);
}

class WmsOrderEditorEnvironment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    CString GetCurrentWarehouseName() const override { return "A1"; }
    CString GetWmsOrderUi() const override { return orderUi; }
    CString GetLogoFileKey() const override { return logo; }
    CString GetConstantDescr(const char* type, const CString& code) const override
    {
        const std::string kind = type;
        if (kind == "weight_en" && code == "t")
            return "T";
        if (kind == "weight_en" && code == "kg")
            return "KG";
        if (kind == "volume_en" && code == "m3")
            return "M3";
        return WmsStockEnvironment::GetConstantDescr(type, code);
    }
    WmsEditorOptions options;
    CString orderUi = "w2";
    CString logo;
};

class WmsOrderEditorTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        InstallDialogEnvironment(&editorSession);
        editorSession.client = &client;
        editorSession.warehouseId = "21";
        editorSession.userType = "company";
        editorSession.options.formTitle = "杭州分公司";
        testWindows.makeControls = &CreateEditorTestControls;
        RegisterDialogCreator("CRZWMSOrderGoodsListSubDlg",
                              [](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                                  return std::make_unique<CTestGoodsGrid>("WMS_ORDER_IN_GOODS_LIST");
                              });
    }
    // The editor of that class inside the host.
    template <class Editor = CRZWMSOrderDlg>
    std::unique_ptr<Editor>
    Open(const char* className, std::initializer_list<std::pair<const char*, const char*>> fields, bool isNew)
    {
        DialogOpenArgs args;
        args.width = 1300;
        args.height = 780;
        args.newRecord = isNew;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        auto* editor = dynamic_cast<Editor*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        (void)made.release();
        std::unique_ptr<Editor> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    static CTestGoodsGrid* GoodsGrid(CRZWMSOrderDlg& editor)
    {
        return dynamic_cast<CTestGoodsGrid*>(editor.GetPage(CRZWMSOrderDlg::kGoodsListPage));
    }
    static CControlItem* Field(CRZWMSOrderDlg& editor, const char* name)
    {
        return editor.FindItemIn("WMS_ORDER", name);
    }
    // The parameters of each request to the path, "name=value" in order, without the paging.
    std::vector<std::vector<std::string>> ParamsSentTo(const std::string& path) const
    {
        std::vector<std::vector<std::string>> sent;
        for (const FakeCall& call : fake.CallsTo(path)) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
            std::vector<std::string>& fields = sent.emplace_back();
            for (const auto& field : params.children) {
                if (field->name != "offset" && field->name != "rows")
                    fields.push_back(field->name + "=" + field->value);
            }
        }
        return sent;
    }
    // The order the last request to the path carried (the first "item" of its "items"), read
    // into body; null when it carried none.
    const CAPPParamItem* OrderSentTo(const std::string& path, CAPPParamItem& body) const
    {
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        if (calls.empty())
            return nullptr;
        const std::string& json = calls.back().json;
        if (!ParseJsonText(&body, json.c_str(), static_cast<int>(json.size())))
            return nullptr;
        const CAPPParamItem* items = body.FindChild("items");
        return items != nullptr ? items->FindChild("item") : nullptr;
    }
    // Lets every reply under way arrive and be handled.
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }
    // Rate lines as a reply carries them, one JSON object per line.
    static std::string RateReply(const std::vector<std::string>& lines, int offset = 0)
    {
        std::string json = R"({"code":"0","offset":")" + std::to_string(offset) + R"(","rows":")" +
                           std::to_string(lines.size()) + R"(","items":[)";
        for (size_t i = 0; i < lines.size(); ++i)
            json += (i ? "," : "") + lines[i];
        return json + "]}";
    }
    // Puts the rate lines into the holder as a reply would.
    static void HoldRates(CRZWMSOrderDlg& editor, const char* holder, const std::vector<std::string>& lines)
    {
        const std::string json = RateReply(lines);
        CAPPParamItem reply;
        ASSERT_TRUE(ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size())));
        editor.FillHolderFromReply(editor.FindItem(holder), reply.FindChild("items"), 0);
    }
    // Answers the next warning box and keeps its text.
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
    }

    WmsOrderEditorEnvironment editorSession;
    std::vector<std::string> warnings;
};
