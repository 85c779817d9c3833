#pragma once
// The embedded warehouse order form in a test host: the live stock-in or stock-out editor is
// its owner and gives it its goods list name and API paths; the host gives the page an order
// form with the fields the page works with (fee items added as a host would) and a goods grid
// with its columns from the goods list's UI table, then the rate holders, and opens the page
// as a child of the editor.

#include "tests/Tavo/wms/orders/WmsOrderEditorSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/Encoding.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The sample customer as records and requests carry it (UTF-8).
inline const char* const kCustomerUtf8 = Utf8(u8"杭州恒达纺织有限公司");

// The order form's fields the host lays out for the page, with their editor kinds.
struct EmbeddedFormField {
    const char* name;
    const char* caption;
    const char* kind; // "edit" or "combo"
    const char* dbType;
};

inline constexpr EmbeddedFormField kEmbeddedFormFields[] = {
    {"number", "单号:", "edit", "string"},
    {"customer_name", "客户名称:", "edit", "string"},
    {"carrier_name", "承运商:", "edit", "string"},
    {"driver_name", "司机:", "edit", "string"},
    {"consignee_name", "收货单位:", "combo", "string"},
    {"consignee_contact", "联系人:", "edit", "string"},
    {"consignee_phone", "电话:", "edit", "string"},
    {"consignee_address", "地址:", "edit", "string"},
    {"box_type", "车/箱型:", "combo", "string"},
    {"gross", "毛重:", "edit", "float"},
    {"notice_info", "提示:", "edit", "string"},
};

// The goods grid's columns in the host, from the goods list's UI table.
inline constexpr const char* kEmbeddedGridColumns[] = {"number",
                                                       "name",
                                                       "spec",
                                                       "package_quantity",
                                                       "bulk_quantity",
                                                       "quantity",
                                                       "unit",
                                                       "warehouse_name",
                                                       "warehouse_location_code",
                                                       "batch",
                                                       "pallet_number",
                                                       "descr",
                                                       "piece",
                                                       "weight",
                                                       "volume",
                                                       "w_unloading",
                                                       "w_unloading_rate",
                                                       "v_unloading",
                                                       "v_unloading_rate",
                                                       "unloading_fee",
                                                       "w_forklift",
                                                       "w_forklift_rate",
                                                       "v_forklift",
                                                       "v_forklift_rate",
                                                       "forklift_fee",
                                                       "in_fee",
                                                       "out_fee",
                                                       "stock",
                                                       "remark"};

class EmbeddedOrderHostTest : public WmsOrderEditorTest
{
  protected:
    struct Hosted {
        std::unique_ptr<CRZWMSOrderDlg> owner;
        std::unique_ptr<CRZTable> order;
        std::unique_ptr<CRZWMSOrderSubDlg> page;
        CControlItem* form = nullptr;
        CControlItem* grid = nullptr;
    };

    void SetUp() override
    {
        WmsOrderEditorTest::SetUp();
        editorSession.rights.Clear();
        editorSession.Grant("wms_order_in_insert");
        editorSession.Grant("wms_order_out_insert");
        // No page opens the embedded form, so no order of the service's books stands behind
        // the made-up orders it is tested on.
        AcceptEveryPost(fake, {"/api/v1/wms/in/insert", "/api/v1/wms/in/update", "/api/v1/wms/in/in",
                               "/api/v1/wms/in/unin", "/api/v1/wms/in/list/delete", "/api/v1/wms/out/insert",
                               "/api/v1/wms/out/update", "/api/v1/wms/out/out", "/api/v1/wms/out/unout",
                               "/api/v1/wms/out/list/delete"});
    }

    // The page in an editor of that kind for an order of these fields; newRecord opens it in
    // new-record mode, editing in edit mode (else read-only).
    Hosted Host(const char* ownerClass, std::initializer_list<std::pair<const char*, const char*>> fields,
                bool newRecord, bool editing = false)
    {
        Hosted hosted;
        hosted.owner = Open<CRZWMSOrderDlg>(ownerClass, {{"bill_type", "D"}}, true);
        if (!hosted.owner)
            return hosted;
        hosted.order = std::make_unique<CRZTable>();
        for (const auto& [name, value] : fields)
            hosted.order->SetValue(name, value);
        // Reached by class name, as a host reaches it.
        DialogOpenArgs args;
        args.owner = hosted.owner.get();
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSOrderSubDlg", args);
        auto* created = dynamic_cast<CRZWMSOrderSubDlg*>(made.get());
        EXPECT_NE(created, nullptr);
        if (!created)
            return hosted;
        (void)made.release();
        std::unique_ptr<CRZWMSOrderSubDlg> page(created);
        page->ownerDialog = hosted.owner.get();
        page->m_mainListName = hosted.owner->m_mainListName;
        for (int i = 0; i < CMyDialog::kApiPathCount; ++i)
            page->m_apiPaths[i] = hosted.owner->m_apiPaths[i];
        page->m_printType = hosted.owner->m_printType;
        page->m_editNew = newRecord ? 1 : 0;
        page->m_editModify = editing ? 1 : 0;
        page->m_requestedWidth = 1260;
        page->m_requestedHeight = 560;
        page->SetParentRecord(hosted.order.get());
        hosted.grid = BuildGoodsGrid(*page);
        hosted.form = BuildForm(*page, hosted.grid);
        AddHostButtons(*page);
        page->AddRateHolders();
        page->AddFeeItems(theTableContainer.FindUITable("ui_table_wms_order_in"), hosted.form);
        EXPECT_TRUE(page->Create(CRZWMSOrderSubDlg::kTemplate, hosted.owner.get()));
        page->MoveWindow(10, 120, 1260, 560);
        (void)page->GetOrAddTableContainer(*hosted.grid);
        // The host lets the goods be edited while the order is.
        if (auto* grid = dynamic_cast<CMyListCtrl*>(hosted.grid->window))
            grid->SetEditable(newRecord || editing);
        hosted.page = std::move(page);
        return hosted;
    }

    // The order form, holding the goods grid, as the order's save collects it.
    static CControlItem* BuildForm(CRZWMSOrderSubDlg& page, CControlItem* grid)
    {
        auto* form = new CControlItem;
        form->name = "WMS_ORDER";
        form->type = "table";
        form->db_type = "table";
        int x = 8;
        int y = 8;
        for (const EmbeddedFormField& field : kEmbeddedFormFields) {
            CControlItem* item = form->AddItem(field.name, field.caption, "", field.dbType, field.kind, 64);
            (void)CMyDialog::PlaceNameValue(item, x, y, 80, 150, 24);
            x += 240;
            if (x > 1000) {
                x = 8;
                y += 28;
            }
        }
        form->AddChild(grid);
        page.AddItem(form);
        return form;
    }

    // The command buttons a host gives the page, in a row under the goods grid.
    static void AddHostButtons(CRZWMSOrderSubDlg& page)
    {
        static const std::pair<int, const char*> kButtons[] = {{kCmdAdd, "添加商品"},
                                                               {kCmdCopyNew, "复制添加"},
                                                               {kCmdDeleteRow, "删除行"},
                                                               {kCmdSave, "保存"},
                                                               {kCmdModify, "修改"},
                                                               {kCmdInvalidateForm, "确认"},
                                                               {kCmdDone, "完成"},
                                                               {kCmdUndone, "取消完成"},
                                                               {kCmdChangeStockInTime, "修改入库日期"},
                                                               {kCmdUploadPictures, "上传照片"},
                                                               {kCmdPrintGoodsLabels, "打商品标签"},
                                                               {kCmdPrintPalletLabels, "打托盘标签"},
                                                               {1460, "设置库位"},
                                                               {1543, "拣货"},
                                                               {1547, "上架"},
                                                               {kCmdStockIn, "提交"},
                                                               {kCmdStockOut, "撤回"},
                                                               {kCmdDelete, "删除"},
                                                               {kCmdExit, "关闭"}};
        int x = 8;
        for (const auto& [id, caption] : kButtons) {
            (void)page.AddButtonItem("small_button", caption, id, x, 512, 60, 26);
            x += 64;
        }
    }

    static CControlItem* BuildGoodsGrid(CRZWMSOrderSubDlg& page)
    {
        auto* list = new CControlItem;
        list->name = page.m_mainListName;
        list->type = "list";
        list->db_type = "table";
        list->table_name = "WMS_ORDER_GOODS_LIST";
        list->ui_table = list->name == "WMS_ORDER_IN_GOODS_LIST" ? "ui_table_wms_order_in_goods_list"
                                                                 : "ui_table_wms_order_out_goods_list";
        list->fmt |= 0x50001010;
        list->value_rc = CRect(8, 100, 1250, 500);
        list->name_rc = CRect(8, 100, 8, 100);
        // The goods list's columns from its UI table, as the goods list page picks them, then
        // the page's set-up of their editors.
        if (const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str())) {
            page.AddSequenceColumn(list);
            for (const char* name : kEmbeddedGridColumns)
                (void)page.AddTableItem(list, table, name);
        }
        page.AlignListColumns(list);
        page.SetupEditableColumns(list);
        return list;
    }

    static CMyListCtrl* GridOf(const Hosted& hosted)
    {
        return hosted.grid ? dynamic_cast<CMyListCtrl*>(hosted.grid->window) : nullptr;
    }
    // A goods line of these fields as the last row; its row id.
    static int AddLine(const Hosted& hosted,
                       std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        auto* record = new CRZTable;
        for (const auto& [name, value] : fields)
            record->SetValue(name, value);
        const int rowId = hosted.page->AddRecordToList(record, hosted.grid, -1);
        EXPECT_GT(rowId, 0);
        return rowId;
    }
    // The button of the command takes clicks.
    static bool Enabled(const Hosted& hosted, int id)
    {
        const CControlItem* button = hosted.page->FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled() != FALSE;
    }
    static CControlItem* Field(const Hosted& hosted, const char* name)
    {
        return hosted.page->FindItemIn("WMS_ORDER", name);
    }
    // Hands the rate lines to the page as a reply of the holder's tag.
    static void HoldPageRates(CRZWMSOrderSubDlg& page, const char* holder,
                              const std::vector<std::string>& lines)
    {
        std::string json = RateReply(lines);
        json.insert(1, std::string(R"("tag":")") + holder + R"(",)");
        CAPPParamItem reply;
        ASSERT_TRUE(ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size())));
        page.OnQueryData(&reply);
    }
};
