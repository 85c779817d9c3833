/*
 * Checks that a message envelope survives writing and reading in both its JSON and its XML form,
 * and that each kind of unreadable input has its own negative return code. A reader fills the
 * message it is called on and returns 0 on success. Writing takes a flag that turns the message
 * into a response, which adds "response" to the method name.
 */
#include "src/params/AppMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The readers take the length as an int, without the terminating null.
int Len(const std::string& text)
{
    return static_cast<int>(text.size());
}

TEST(AppMessage, ReadsTheJsonFormAndItsFailures)
{
    CAppMessage m;
    const std::string login =
        R"({"mdapp":{"method":"login","seq":"5","reason":"r","params":{"a":"1","b":"2"}}})";
    ASSERT_EQ(m.FromJson(login.c_str(), Len(login)), 0);
    EXPECT_EQ(m.method, "login");
    EXPECT_EQ(m.root, "mdapp");
    EXPECT_EQ(m.seq, 5u);
    // The text has no status, and -1 stands for that.
    EXPECT_EQ(m.status, -1);
    ASSERT_EQ(m.params.children.size(), 2u);
    EXPECT_EQ(m.params.GetChildValue("b"), "2");

    const std::string second = R"({"mdapp":{"method":"x"}})";
    // The same message is read into again on purpose: reason and params of the first text must not
    // remain when the second one lacks them.
    ASSERT_EQ(m.FromJson(second.c_str(), Len(second)), 0);
    EXPECT_EQ(m.reason, "");
    EXPECT_TRUE(m.params.children.empty());

    const std::string noMethod = R"({"mdapp":{}})";
    const std::string noEnvelope = R"({"x":{}})";
    const std::string broken = R"({"mdapp":)";
    // The codes tell how far reading came: -1 for text that does not parse, -2 for a missing mdapp
    // envelope, -3 for an envelope without a method.
    EXPECT_EQ(m.FromJson(noMethod.c_str(), Len(noMethod)), -3);
    EXPECT_EQ(m.FromJson(noEnvelope.c_str(), Len(noEnvelope)), -2);
    EXPECT_EQ(m.FromJson(broken.c_str(), Len(broken)), -1);
    EXPECT_EQ(m.method, "x") << "a failed read leaves the envelope as it was";
}

TEST(AppMessage, WritesTheJsonFormOfARequest)
{
    CAppMessage m;
    m.method = "login";
    m.seq = 5;
    // Empty params, app and useragent are still written, as empty texts, while the unset status
    // and reason are left out.
    EXPECT_EQ(m.ToJson(false),
              R"({"mdapp":{"method":"login","seq":"5","params":"","app":"","useragent":""}})");
}

TEST(AppMessage, HostileFieldsRoundTripInBothForms)
{
    // Each value holds characters with a meaning in JSON or XML, such as quotes, tags, backslashes
    // and a line break, so it comes back whole only if the writer escapes it and the reader undoes
    // that.
    const std::string hostile[] = {"a\"b",        "</method><x>", "a&b<c>'d'",
                                   "back\\slash", "slash/\"q\"",  "line\nbreak"};
    for (const std::string& value : hostile) {
        SCOPED_TRACE(value);
        CAppMessage m;
        m.method = value;
        m.seq = 7;
        m.status = 3;
        m.app = value;
        m.useragent = value;
        m.params.AddChild("p", value);

        // Reading goes into a fresh message, so no value can be left over from the one written.
        CAppMessage json;
        const std::string jsonText = m.ToJson(true);
        ASSERT_EQ(json.FromJson(jsonText.c_str(), Len(jsonText)), 0) << jsonText;
        EXPECT_EQ(json.method, value + "response");
        EXPECT_EQ(json.status, 3);
        EXPECT_EQ(json.app, value);
        EXPECT_EQ(json.useragent, value);
        EXPECT_EQ(json.params.GetChildValue("p"), value);
        // The XML half below writes the same message again and needs its parameter still in place.
        EXPECT_EQ(m.params.children.size(), 1u) << "writing gives the parameters back";

        CAppMessage xml;
        const std::string xmlText = m.ToXml(true);
        ASSERT_EQ(xml.FromXml(xmlText.c_str(), Len(xmlText)), 0) << xmlText;
        EXPECT_EQ(xml.method, value + "response");
        EXPECT_EQ(xml.seq, 7u);
        EXPECT_EQ(xml.app, value);
        EXPECT_EQ(xml.useragent, value);
        EXPECT_EQ(xml.params.GetChildValue("p"), value);
    }
}

TEST(AppMessage, ReadsTheXmlFormAndItsFailures)
{
    CAppMessage m;
    const std::string text = "<mdapp><method>m</method><seq>9</seq><params><a type=\"int\" k=\"v\">1</a>"
                             "<b><c>2</c></b></params></mdapp>";
    ASSERT_EQ(m.FromXml(text.c_str(), Len(text)), 0);
    ASSERT_EQ(m.params.children.size(), 2u);
    const CAPPParamItem* a = m.params.FindChild("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->type, "int");
    EXPECT_EQ(a->GetAttributeValue("k"), "v");
    EXPECT_EQ(m.params.GetGrandchildValue("b", "c"), "2");

    const std::string emptyMethod = "<mdapp><method></method></mdapp>";
    const std::string noMethod = "<mdapp><seq>1</seq></mdapp>";
    const std::string otherRoot = "<x><method>m</method></x>";
    const std::string broken = "<mdapp><method>m";
    // In XML an empty method element has its own code, apart from the -3 for a missing one.
    EXPECT_EQ(m.FromXml(emptyMethod.c_str(), Len(emptyMethod)), -4);
    EXPECT_EQ(m.FromXml(noMethod.c_str(), Len(noMethod)), -3);
    EXPECT_EQ(m.FromXml(otherRoot.c_str(), Len(otherRoot)), -2);
    EXPECT_EQ(m.FromXml(broken.c_str(), Len(broken)), -1);
}

} // namespace
