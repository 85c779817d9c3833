/*
 * Checks that CString stores and counts bytes but treats a GBK pair as one character wherever it
 * searches, changes case, trims or reverses. Many cases rest on three characters whose second byte
 * equals a backslash, an 'a' or an 'A', because a plain byte scan would match inside them. The
 * other tests fix the edges of the interface: clamped ranges, start positions, token walking,
 * formatting and direct access to the buffer. Each test builds its own strings, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/CString.h"

namespace
{

// "乗" is 0x81 0x5C in GBK: its trail byte is a backslash. "乤" is 0x81 0x61 ('a'), "丄" 0x81 0x41 ('A').
const char kBackslashTrail[] = "乗";
const char kLowerTrail[] = "乤";
const char kUpperTrail[] = "丄";

} // namespace

TEST(CString, LengthCountsBytes)
{
    EXPECT_EQ(CString("中文").GetLength(), 4);
    EXPECT_EQ(CString("a中b").GetLength(), 4);
    EXPECT_EQ(CString().GetLength(), 0);
    // A null pointer makes an empty string. The cast selects the constructor that takes a C
    // string.
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)).GetLength(), 0);
}

TEST(CString, FindNeverMatchesInsideADoubleByteCharacter)
{
    CString path = CString("c:") + kBackslashTrail + "x";
    // The only real backslash-free text: the trail byte 0x5C must not be found.
    EXPECT_EQ(path.Find('\\'), -1);
    EXPECT_EQ(path.ReverseFind('\\'), -1);
    EXPECT_EQ(path.FindOneOf("\\/"), -1);
    CString real = path + "\\y";
    // The offset counts bytes: "c:" fills 0 and 1, the Chinese character 2 and 3, "x" 4, so the
    // real backslash is at 5.
    EXPECT_EQ(real.Find('\\'), 5);
    EXPECT_EQ(real.ReverseFind('\\'), 5);
    EXPECT_EQ(CString(kLowerTrail).Find("a"), -1);
    EXPECT_EQ((CString(kLowerTrail) + "a").Find("a"), 2);
}

TEST(CString, FindHonoursStartAndBounds)
{
    CString s = "abcabc";
    // Starting at 2 skips the match at 1 and finds the one at 4. Starting at 5 leaves a single
    // byte, too short for "bc". A start beyond the length of 6 or below zero finds nothing, while
    // an empty text is found at the start itself.
    struct Case {
        const char* sub;
        int start;
        int expected;
    } cases[] = {{"bc", 0, 1}, {"bc", 2, 4},  {"bc", 5, -1}, {"x", 0, -1},
                 {"", 3, 3},   {"bc", 7, -1}, {"bc", -1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(s.Find(c.sub, c.start), c.expected) << c.sub << " from " << c.start;
    EXPECT_EQ(s.Find('c', 3), 5);
    EXPECT_EQ(s.Find('c', 6), -1);
}

TEST(CString, CaseChangesLeaveTrailBytesAlone)
{
    // Raising the trail byte 0x61 to 0x41 would turn this character into a different one, the very
    // value of kUpperTrail.
    CString lower = CString("ab") + kLowerTrail;
    lower.MakeUpper();
    EXPECT_EQ(lower, CString("AB") + kLowerTrail);
    CString upper = CString("AB") + kUpperTrail;
    upper.MakeLower();
    EXPECT_EQ(upper, CString("ab") + kUpperTrail);
    EXPECT_EQ(CString(kLowerTrail).CompareNoCase("乤"), 0);
    // The literal is split because a hex escape takes in every hex digit that follows, and 'A' is
    // one.
    EXPECT_NE(CString(kLowerTrail)
                  .CompareNoCase("\x81"
                                 "A"),
              0);
    EXPECT_EQ(CString("Hello").CompareNoCase("hELLO"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
}

TEST(CString, ReplaceAndRemoveWorkOnWholeCharacters)
{
    CString s = CString(kBackslashTrail) + "\\" + kBackslashTrail;
    // The count is 1 because only the middle byte is a real backslash; the same byte value inside
    // the two characters around it is left alone.
    EXPECT_EQ(s.Replace('\\', '/'), 1);
    EXPECT_EQ(s, CString(kBackslashTrail) + "/" + kBackslashTrail);
    CString t = CString(kBackslashTrail) + "\\\\";
    EXPECT_EQ(t.Remove('\\'), 2);
    EXPECT_EQ(t, kBackslashTrail);
    CString u = "a,b,,c";
    EXPECT_EQ(u.Replace(",", ";;"), 3);
    EXPECT_EQ(u, "a;;b;;;;c");
    // An empty search text matches nothing and the string stays as it is.
    EXPECT_EQ(u.Replace("", "x"), 0);
}

TEST(CString, TrimRightKeepsADoubleByteCharacterEndingInTheTrimmedByte)
{
    // Trimming byte by byte from the end would also take the character's own 0x5C and leave a lone
    // lead byte.
    CString s = CString(kBackslashTrail) + "\\\\";
    s.TrimRight('\\');
    EXPECT_EQ(s, kBackslashTrail);
    CString t = CString("  ") + kBackslashTrail + " \t\r\n";
    t.Trim();
    EXPECT_EQ(t, kBackslashTrail);
    CString u = "xx中xx";
    u.Trim("x");
    EXPECT_EQ(u, "中");
}

TEST(CString, SubstringsClampLikeAtl)
{
    CString s = "abcdef";
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(10), "abcdef");
    // A negative count yields an empty string, a negative start of Mid counts as 0, and a count
    // past the end stops at the end.
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(10), "abcdef");
    EXPECT_EQ(s.Mid(4), "ef");
    EXPECT_EQ(s.Mid(1, 2), "bc");
    EXPECT_EQ(s.Mid(-3, 2), "ab");
    EXPECT_EQ(s.Mid(6), "");
    EXPECT_EQ(s.Mid(2, 100), "cdef");
}

TEST(CString, TokenizeWalksTokensAndEndsWithMinusOne)
{
    CString s = ",a,,中,b";
    int pos = 0;
    std::string seen;
    // pos is both input and output. It turns -1 only on the call that finds no further token, so
    // the last token "b" is still handled in the loop. Empty tokens between commas are skipped.
    for (CString tok = s.Tokenize(",", pos); pos != -1; tok = s.Tokenize(",", pos))
        seen += std::string(tok) + "|";
    EXPECT_EQ(seen, std::string("a|中|b|"));
    int end = 0;
    EXPECT_EQ(CString(",,,").Tokenize(",", end), "");
    EXPECT_EQ(end, -1);
}

TEST(CString, FormatAcceptsStringsAndWindowsLengths)
{
    CString name = "运单";
    std::string tail = "!";
    CString s;
    // String objects are passed straight to %s, and %I64d takes a 64-bit value, here 2 to the
    // power of 40.
    s.Format("%s=%d,%I64d%s", name, 7, static_cast<long long>(1) << 40, tail);
    EXPECT_EQ(s, "运单=7,1099511627776!");
    // 2.25 lies exactly between 2.2 and 2.3 and is rounded to the even digit; zeros then fill the
    // width of 5.
    s.AppendFormat("[%05.1f]", 2.25);
    EXPECT_EQ(s, "运单=7,1099511627776![002.2]");
    CString big;
    big.Format("%s", std::string(5000, 'x'));
    EXPECT_EQ(big.GetLength(), 5000);
}

TEST(CString, BufferAccessSetsLengthOnRelease)
{
    CString s = "abc";
    char* p = s.GetBuffer(10);
    std::strcpy(p, "hello");
    // Without an argument the length is measured up to the terminator that strcpy wrote. With an
    // argument it is taken as given: "hallo" released at 2 becomes "ha".
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hello");
    EXPECT_EQ(s.GetLength(), 5);
    p = s.GetBuffer();
    p[1] = 'a';
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "ha");
}

TEST(CString, EditingAndOperators)
{
    CString s = "abc";
    s.Insert(1, "XY");
    EXPECT_EQ(s, "aXYbc");
    s.Delete(1, 2);
    EXPECT_EQ(s, "abc");
    // The count reaches past the end and is cut to the one byte left after index 2.
    s.Delete(2, 100);
    EXPECT_EQ(s, "ab");
    EXPECT_EQ("x" + s + 'y', "xaby");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("b") > "a");
    // Reversing swaps whole characters, so the two bytes of the Chinese one keep their order.
    EXPECT_EQ(CString("ab中").MakeReverse(), "中ba");
    EXPECT_EQ(CString("abc123").SpanIncluding("abc"), "abc");
    EXPECT_EQ(CString("中abc;d").SpanExcluding(";"), "中abc");
}

TEST(CString, StringViewsCompareWithLiteralsUnambiguously)
{
    std::string_view v = "abc";
    EXPECT_TRUE(v == "abc");
    EXPECT_EQ(CString(v), "abc");
}
