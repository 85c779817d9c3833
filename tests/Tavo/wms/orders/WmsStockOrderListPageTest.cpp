// The stock-in and stock-out lists are one page read from two rows: each opens its own editor
// with its own order type and asks its own storage-fee question for its own path.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using WmsStockOrderListPageTest = WmsStockOrderListTest;

struct OpenedEditor {
    std::string className;
    std::string orderType;
    std::string wmsType;
    std::string billType;
};

TEST_F(WmsStockOrderListPageTest, EachListOpensItsEditorAndAsksThroughItsOwnRow)
{
    struct Case {
        const char* className;
        const char* editor;
        const char* kind;
        const char* newType;
        const char* storageQuestion;
        const char* storagePath;
        const char* otherStoragePath;
    } const cases[] = {
        {"CRZWMSOrderInMgSubDlg", "CRZWMSOrderInDlg", "in", "it1", "您确认要重新计算所有入库单的存储费吗？",
         "/api/v1/wms/in/storage/calc", "/api/v1/wms/out/storage/calc"},
        {"CRZWMSOrderOutMgSubDlg", "CRZWMSOrderOutDlg", "out", "ot1",
         "您确认要重新计算所有出库单的存储费吗？", "/api/v1/wms/out/storage/calc",
         "/api/v1/wms/in/storage/calc"},
    };
    std::vector<OpenedEditor> opened;
    for (const char* editor : {"CRZWMSOrderInDlg", "CRZWMSOrderOutDlg"})
        RegisterDialogCreator(
            editor, [&opened, editor](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                opened.push_back({editor, args.GetField("order_type").str(), args.GetField("wms_type").str(),
                                  args.GetField("bill_type").str()});
                platform::test::PushModalAnswer(IDCANCEL);
                return std::make_unique<CRecordingEditor>();
            });
    // A customer's own account: a new order needs no customer picker.
    wms.userType = "custom";
    wms.customerId = "3001";
    for (const char* right :
         {"wms_order_in_insert", "wms_order_out_insert", "wms_order_in_verify", "wms_order_out_verify"})
        wms.Grant(right);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        auto page = OpenStockPage(c.className);
        ASSERT_TRUE(page);

        opened.clear();
        page->OnCommandId(0, 1900);
        page->OnCommandId(0, 1554);
        const std::vector<OpenedEditor> expected = {{c.editor, c.kind, c.newType, "D"},
                                                    {c.editor, c.kind, c.newType, "A"}};
        ASSERT_EQ(opened.size(), expected.size());
        for (size_t n = 0; n < expected.size(); ++n) {
            EXPECT_EQ(opened[n].className, expected[n].className) << n;
            EXPECT_EQ(opened[n].orderType, expected[n].orderType) << n;
            EXPECT_EQ(opened[n].wmsType, expected[n].wmsType) << n;
            EXPECT_EQ(opened[n].billType, expected[n].billType) << n;
        }

        // Declined: the question is the list's own and nothing starts on either path.
        questions.clear();
        AnswerQuestion(false);
        const size_t others = fake.CallsTo(c.otherStoragePath).size();
        page->OnCommandId(0, 1399);
        platform::test::ClearModalScript();
        ASSERT_EQ(questions.size(), 1U);
        EXPECT_EQ(questions[0], c.storageQuestion);
        EXPECT_TRUE(fake.CallsTo(c.storagePath).empty());
        EXPECT_EQ(fake.CallsTo(c.otherStoragePath).size(), others);

        page->DestroyWindow();
    }
    for (const char* editor : {"CRZWMSOrderInDlg", "CRZWMSOrderOutDlg"})
        RegisterDialogCreator(editor, nullptr);
}

} // namespace
