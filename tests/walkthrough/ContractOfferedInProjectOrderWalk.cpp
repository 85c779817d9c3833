// A 3PL project clerk's contract and order: a carrier contract entered for the clerk's project on
// 承运商合同 with a part priced in it, submitted and approved, is what the project order form
// offers next: the project's type, the contract's supplier and carrier, its business form and
// its part; the order saved carries them, and the order list shows it.

#include "tests/walkthrough/CarrierContractListSteps.h"
#include "tests/walkthrough/CustomerOrderWalkSteps.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/ThreePLOrderSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace contract_offered_walk
{

// The date box right of the caption on its line, with its rectangle on the screen: an empty date
// draws no text to find it by, so the windows are read, on the program's thread.
CMyDateTimeCtrl* DateBoxBeside(Walkthrough& w, HWND top, const std::string& caption, RECT* where)
{
    const Spot label = w.Expect(caption, top);
    CMyDateTimeCtrl* nearest = nullptr;
    w.WaitUntil([&] {
        std::vector<HWND> pending{top};
        while (!pending.empty()) {
            const HWND parent = pending.back();
            pending.pop_back();
            for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                pending.push_back(child);
                auto* box = dynamic_cast<CMyDateTimeCtrl*>(CWnd::FromHandlePermanent(child));
                RECT r{};
                if (box == nullptr || GetWindowRect(child, &r) == FALSE || r.top >= label.box.bottom ||
                    r.bottom <= label.box.top || r.left <= label.box.right)
                    continue;
                if (nearest == nullptr || r.left < where->left) {
                    nearest = box;
                    *where = r;
                }
            }
        }
        return true;
    });
    return nearest;
}

// Types the date into the date box right of the caption, field by field as a person keys it.
void TypeDate(Walkthrough& w, HWND top, const std::string& caption, const char* year, const char* month,
              const char* day)
{
    RECT frame{};
    CMyDateTimeCtrl* box = DateBoxBeside(w, top, caption, &frame);
    if (box == nullptr) {
        ADD_FAILURE() << "no date box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    for (const auto& [field, digits] :
         {std::pair{FIELD_YEAR, year}, {FIELD_MONTH, month}, {FIELD_DAY, day}}) {
        const CRect cell = box->GetFieldRect(field);
        w.ClickAt(POINT{frame.left + cell.CenterPoint().x, frame.top + cell.CenterPoint().y});
        w.Type(digits);
    }
}

void DismissSaved(Walkthrough& w)
{
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
}

// The first record a save sent under "items" (an empty one when it sent none).
std::unique_ptr<CAPPParamItem> SentRecord(const FakeCall& call)
{
    CAPPParamItem sent;
    auto record = std::make_unique<CAPPParamItem>();
    if (ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size())) != nullptr)
        if (const CAPPParamItem* items = sent.FindChild("items");
            items != nullptr && !items->children.empty())
            record->CopyFrom(items->children.front().get());
    return record;
}

// Each field of the record as the service received it, against the value (GBK here).
void ExpectFields(const CAPPParamItem& record, const std::vector<std::pair<const char*, std::string>>& fields)
{
    for (const auto& [field, value] : fields)
        EXPECT_EQ(record.GetChildValue(field), CustomerOrderWire(value))
            << field << " in " << record.ToJson();
}

// The supplier and carrier of the new contract; no contract of the sample project names them.
constexpr const char* kSupplier = "金华速达货运代理部";
constexpr const char* kCarrier = "上海佳吉快运";
constexpr const char* kPart = "SX-2701-A";

// 承运商合同: a new contract of 华东仓配项目 with one part, submitted and approved. Returns the
// new contract's id.
std::string EnterContract(Walkthrough& w)
{
    w.MarkCalls();
    OpenMasterTile(w, "承运商合同");
    (void)w.ExpectCall("/api/queryCarrierContract");
    HWND grid = w.Grid("承运商代码");
    if (grid == nullptr) {
        ADD_FAILURE() << "no contract list";
        return {};
    }
    HWND page = w.Root(grid);
    ExpectIdle(w, grid);
    w.Click("新建", page);
    HWND editor = w.Root(w.Expect("承运商合同信息").window);
    // The project brings its type, shown by its word.
    w.ChooseFromDropDown(editor, "项目名称:", "华东仓配项目");
    w.Expect("城市配送", editor);
    w.ChooseFromDropDown(editor, "供应商:", kSupplier);
    w.ChooseFromDropDown(editor, "承运商名称:", kCarrier);
    TypeDate(w, editor, "合同起始日:", "2026", "12", "01");
    TypeDate(w, editor, "合同到期日:", "2027", "12", "31");
    w.TypeInto("备注:", "萧山冷凝器零件", editor);
    w.MarkCalls();
    w.Click("保存", editor);
    const auto contract = SentRecord(w.ExpectCall("/api/insertCarrierContract"));
    ExpectFields(*contract, {{"project_name", "华东仓配项目"},
                             {"project_type", "distribution"},
                             {"supplier", kSupplier},
                             {"carrier_name", kCarrier},
                             {"remark", "萧山冷凝器零件"}});
    DismissSaved(w);

    // The part it prices, by the piece, from one factory.
    w.Click("添加", editor);
    HWND item = w.Root(w.Expect("零件基础信息").window);
    w.ChooseFromDropDown(item, "业务形态:", "零部件");
    w.ChooseFromDropDown(item, "计费方式:", "按件数");
    w.TypeInto("厂区:", "萧山一厂", item);
    w.TypeInto("零件号:", kPart, item);
    w.TypeInto("名称:", "冷凝器总成", item);
    w.TypeInto("单包件数:", "4", item);
    w.TypeInto("单包重量:", "12.5", item);
    w.TypeInto("单包体积:", "0.2", item);
    w.TypeInto("单价:", "6.8", item);
    w.MarkCalls();
    w.Click("保存", item);
    const FakeCall itemSaved = w.ExpectCall("/api/insertCarrierContractItem");
    const auto part = SentRecord(itemSaved);
    const std::string id = part->GetChildValue("contract_id");
    EXPECT_FALSE(id.empty()) << itemSaved.json;
    ExpectFields(*part, {{"od_type", "ltll"},
                         {"price_type", "piece"},
                         {"factory", "萧山一厂"},
                         {"serial", kPart},
                         {"package_piece", "4"},
                         {"package_weight", "12.5"},
                         {"price", "6.8"}});
    DismissSaved(w);
    w.Click("退出", item);
    w.ExpectGone("零件基础信息");
    w.Expect(kPart, editor);
    w.SavePng(editor, "contract-offered-editor");
    w.Click("退出", editor);
    w.ExpectGone("承运商合同信息");

    // A new contract is a draft: submitted, then approved, it is in force.
    ListCarrierContractsIn(w, page, grid, "草稿");
    FleetClickRow(w, grid, kSupplier);
    w.MarkCalls();
    w.Click("提交", page);
    EXPECT_NE(w.ExpectCall("/api/submitCarrierContract").json.find(R"("id":")" + id + "\""),
              std::string::npos);
    w.ExpectInRow(grid, RowOf(w, grid, kSupplier), "待审批");
    ListCarrierContractsIn(w, page, grid, "待审批");
    FleetClickRow(w, grid, kSupplier);
    w.MarkCalls();
    w.Click("批准", page);
    EXPECT_NE(w.ExpectCall("/api/approveCarrierContract").json.find(R"("id":")" + id + "\""),
              std::string::npos);
    w.ExpectInRow(grid, RowOf(w, grid, kSupplier), "有效");
    w.SavePng(page, "contract-offered-approved");
    return id;
}

// Shows: a carrier contract project3pl approves is offered in 新建订单, and the order carries it
TEST(ContractOfferedInProjectOrderWalk, AContractEnteredOnItsPageIsOfferedInTheProjectOrderForm)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        const std::string contract = EnterContract(w);
        ASSERT_FALSE(contract.empty());

        w.OpenTile("订单管理");
        HWND orders = w.Grid("SD26120181");
        ASSERT_NE(orders, nullptr);
        ExpectIdle(w, orders);
        w.ClickAt(ThreePLButton(w, "新建").Centre());
        HWND form = w.ExpectWindow("新建订单");
        ASSERT_NE(form, nullptr);
        constexpr int kBox = 230;
        w.MarkCalls();
        ChooseInForm(w, form, "项目名称:", kBox, "华东仓配项目");
        (void)w.ExpectCall("/api/queryProjectUser");
        // The contract's supplier among the project's; its carrier the one of its contract.
        w.MarkCalls();
        ChooseInForm(w, form, "项目类型:", kBox, "城市配送");
        const FakeCall suppliers = w.ExpectCall("/api/queryCarrierContractSupplier");
        EXPECT_NE(suppliers.json.find(R"("project_type":"distribution")"), std::string::npos)
            << suppliers.json;
        ChooseInForm(w, form, "供应商:", kBox, kSupplier);
        (void)w.ExpectCall("/api/queryCarrierContractCarrier");
        ChooseInForm(w, form, "承运商:", kBox, kCarrier);
        (void)w.ExpectCall("/api/queryCarrierContractOdType");
        ChooseInForm(w, form, "业务形态:", kBox, "零部件");

        // The picker offers the contract's part alone; five boxes of it.
        w.MarkCalls();
        w.Click("添加", form);
        HWND picker = w.Root(w.Expect("显示已选").window);
        ASSERT_NE(picker, nullptr);
        const FakeCall asked = w.ExpectCall("/api/queryCarrierContractItemSerial");
        EXPECT_NE(asked.json.find(CustomerOrderWire(std::string(R"("carrier_name":")") + kCarrier + "\"")),
                  std::string::npos)
            << asked.json;
        HWND parts = w.Grid(kPart);
        ASSERT_NE(parts, nullptr);
        w.ExpectRows(parts, 1);
        w.ExpectInRow(parts, 0, "萧山一厂");
        TypeIntoPartCell(w, picker, parts, 0, "箱数", "5");
        w.ExpectInRow(parts, 0, "20");
        w.SavePng(picker, "contract-offered-parts");
        w.Click("确定", picker);
        w.ExpectGone("添加零件信息");
        w.Expect(kPart, form);
        // The part picked in 零件号 fills what its contract line gives: five boxes weigh 62.5.
        ChooseInForm(w, form, "零件号:", kBox - 44, kPart);
        w.Expect("62.5", form);

        CustomerOrderType(w, form, "支干线运费:", "300");
        w.SavePng(form, "contract-offered-order");
        w.MarkCalls();
        w.Click("保存", form);
        // One row per part, with the part's quantities and places; its weights stay the form's.
        const FakeCall inserted = w.ExpectCall("/api/insert3PLOrder");
        CAPPParamItem sent;
        ASSERT_NE(ParseJsonText(&sent, inserted.json.c_str(), static_cast<int>(inserted.json.size())),
                  nullptr);
        const CAPPParamItem* rows = sent.FindChild("items");
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->children.size(), 1U) << inserted.json;
        ExpectFields(*rows->children.front(), {{"project_name", "华东仓配项目"},
                                               {"project_type", "distribution"},
                                               {"supplier", kSupplier},
                                               {"carrier_name", kCarrier},
                                               {"od_type", "ltll"},
                                               {"serial", kPart},
                                               {"factory", "萧山一厂"},
                                               {"cases", "5"},
                                               {"pieces", "20"},
                                               {"r_freight", "300"}});
        w.ExpectGone("新建订单");
        // The list shows the order saved, waiting to be arranged.
        w.Expect(kPart, orders);
        const size_t row = RowOf(w, orders, kPart);
        w.ExpectInRow(orders, row, kSupplier);
        w.ExpectInRow(orders, row, "华东仓配项目");
        w.ExpectInRow(orders, row, "待安排");
        w.SavePng(w.Root(orders), "contract-offered-orders");
    });
}

} // namespace contract_offered_walk
