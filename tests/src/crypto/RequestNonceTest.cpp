/*
 * Checks the form of a request nonce and that 2000 successive calls, many within one millisecond,
 * never repeat one.
 */
#include "src/crypto/RequestNonce.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(RequestNonceTest, IsThirtyTwoLowerCaseHexDigits)
{
    std::string nonce;
    EXPECT_EQ(&MakeRequestNonce(nonce), &nonce);
    ASSERT_EQ(nonce.size(), 32u);
    EXPECT_EQ(nonce.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(RequestNonceTest, CallsInTheSameMillisecondDiffer)
{
    std::set<std::string> seen;
    std::string nonce;
    for (int i = 0; i < 2000; ++i)
        seen.insert(MakeRequestNonce(nonce));
    // A set drops duplicates, so one repeat would lower the size.
    EXPECT_EQ(seen.size(), 2000u);
}
