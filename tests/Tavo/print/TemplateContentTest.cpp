// Template content is the program's GBK XML: it must come back byte for byte from the local
// store and from the parameter tree's JSON text, quotes and Chinese captions included.

#include "Tavo/schema/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/Json.h"
#include "src/ParamItem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

// GBK at run time: narrow literals are compiled to the program's code page.
constexpr const char* kContent = "<item><type>table</type><displayname>托运单 \"甲\" '乙' &amp; 丙</displayname>"
                                 "<name>RZ_SHIPPING_ORDER</name></item>";

TEST(TemplateContentTest, GbkContentComesBackByteForByteFromTheStore)
{
    TempDir temp;
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
    ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
    CAPPParamItem item;
    item.AddChild("id", "77");
    item.AddChild("company_id", "1001");
    item.AddChild("department_id", "12");
    item.AddChild("type", "s_order_temp");
    item.AddChild("name", "standard");
    item.AddChild("version", "3");
    item.AddChild("is_used", "1");
    item.AddChild("content", kContent);
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    EXPECT_EQ(theLogisticsDB.GetPrintTemplateContent("77").str(), std::string(kContent));
    theLogisticsDB.Close();
}

TEST(TemplateContentTest, GbkContentSurvivesTheJsonText)
{
    CAPPParamItem request;
    request.AddArray("items")->AddObject("item")->AddChild("content", kContent);
    const std::string json = request.ToJson();
    CAPPParamItem back;
    ASSERT_TRUE(ParseJsonText(&back, json.c_str(), static_cast<int>(json.size())));
    const CAPPParamItem* items = back.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_FALSE(items->children.empty());
    EXPECT_EQ(items->children.front()->GetChildValue("content"), std::string(kContent));
}

} // namespace
