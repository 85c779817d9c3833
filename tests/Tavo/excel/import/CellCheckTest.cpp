// The cell check by column kind: numbers tidied or refused with the sheet row, integers that
// would change if cut refused, flag labels turned into codes, dates near today, lengths in bytes.

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Tavo/excel/import/ImportCellCheck.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"

namespace
{

std::string DateFromToday(int days)
{
    const time_t when = GetWallClockTime() + static_cast<time_t>(days) * 86400;
    std::tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

} // namespace

TEST(CellCheck, ValuesPassTidiedOrFailWithTheirMessage)
{
    struct Case {
        const char* kind;
        int maxLength;
        std::string value; // UTF-8
        bool passes;
        std::string stored;  // UTF-8, when it passes
        const char* message; // GBK, when it fails
    };
    const Case cases[] = {
        {"money", 0, "1,250.50", true, "1250.50", ""},
        {"weight", 0, "abc", false, "", "【重量】字段的值有误!值为：abc,在第7行"},
        {"float", 0, "-.5", true, "-.5", ""},
        {"volume", 0, "1e3", true, "1e3", ""},
        // Words the C library reads as numbers are not numbers in a sheet.
        {"money", 0, "inf", false, "", "【重量】字段的值有误!值为：inf,在第7行"},
        {"money", 0, "0x10", false, "", "【重量】字段的值有误!值为：0x10,在第7行"},
        {"money", 0, "1,\"department_id\":\"9\"", false, "",
         "【重量】字段的值有误!值为：1,\"department_id\":\"9\",在第7行"},
        {"money", 0, "12kg", false, "", "【重量】字段的值有误!值为：12kg,在第7行"},
        {"int", 0, "12.0", true, "12", ""},
        {"int", 0, "007", true, "7", ""},
        {"int", 0, "000", true, "", ""},
        {"int", 0, "1,200", true, "1200", ""},
        {"int", 0, "12.5", false, "", "【重量】字段的值有误!值为：12.5"},
        // A number too long to keep is refused, not cut into another number.
        {"int", 0, std::string(128, '9'), false, "", nullptr},
        {"int", 0, std::string(127, '9'), true, std::string(127, '9'), ""},
        {"date", 0, DateFromToday(-30), true, DateFromToday(-30), ""},
        {"date", 0, DateFromToday(-20 * 365), false, "", nullptr},
        {"string", 10, platform::Utf16ToUtf8String(u"甲乙丙"), true, platform::Utf16ToUtf8String(u"甲乙丙"),
         ""},
        {"string", 10, platform::Utf16ToUtf8String(u"甲乙丙丁"), false, "",
         "【重量】字段的长度超长!值为：甲乙丙丁,长度不能超过10个字符,字符长度为12"},
        {"string", 0, std::string(500, 'x'), true, std::string(500, 'x'), ""},
        {"price", 0, "anything", true, "anything", ""},
        {"money", 0, "", true, "", ""},
    };
    for (const Case& c : cases) {
        ImportColumn column;
        column.name = "weight";
        column.caption = "重量";
        column.kind = c.kind;
        column.maxLength = c.maxLength;
        std::string value = c.value;
        CString error;
        EXPECT_EQ(CheckCellValue(column, value, 6, error), c.passes) << c.kind << " " << c.value;
        if (c.passes) {
            EXPECT_EQ(value, c.stored) << c.kind << " " << c.value;
            EXPECT_TRUE(error.IsEmpty());
        } else if (c.message) {
            EXPECT_STREQ(error, c.message) << c.kind << " " << c.value;
        } else {
            EXPECT_FALSE(error.IsEmpty());
        }
    }
}

TEST(CellCheck, FlagLabelsBecomeTheirCodes)
{
    ImportColumn column;
    column.name = "is_paid";
    column.caption = "已付";
    column.kind = "bool";
    std::string value = "unknown words";
    CString error;
    EXPECT_TRUE(CheckCellValue(column, value, 1, error));
    EXPECT_EQ(value, "0");
}
