/*
 * Seals secrets with CryptProtectData and checks when CryptUnprotectData opens them again. The
 * fixture points the configuration folder at a fresh temporary one, where the key file appears, so
 * a test never meets another test's key. Both helpers forbid any prompt, and blobs from Protect
 * stay with the test, which frees them with LocalFree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sys/stat.h>

#include "platform/system/DataProtection.h"
#include "platform/system/Profile.h"
#include "tests/support/TempDir.h"

namespace
{

class DataProtectionTest : public ::testing::Test
{
  protected:
    void SetUp() override { platform::SetConfigFolder(dir.Path()); }
    void TearDown() override { platform::SetConfigFolder(""); }

    DATA_BLOB Protect(const std::string& secret)
    {
        DATA_BLOB in{static_cast<DWORD>(secret.size()),
                     reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()))};
        DATA_BLOB out{0, nullptr};
        EXPECT_TRUE(CryptProtectData(&in, u"pw", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
        return out;
    }

    // Returns false and leaves the secret untouched when the blob is refused. On success the bytes
    // are copied by length, as they carry no terminator, before the buffer is freed.
    bool Unprotect(DATA_BLOB blob, std::string& secret)
    {
        DATA_BLOB out{0, nullptr};
        if (!CryptUnprotectData(&blob, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
            return false;
        secret.assign(reinterpret_cast<char*>(out.pbData), out.cbData);
        LocalFree(out.pbData);
        return true;
    }

    TempDir dir;
};

} // namespace

TEST_F(DataProtectionTest, RoundTripWithAPrivateKeyFileMadeOnFirstUse)
{
    DATA_BLOB blob = Protect("口令 pass#1");
    ASSERT_NE(blob.pbData, nullptr);
    // Sealed, not encoded: the secret's bytes do not appear in the blob.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(blob.pbData), blob.cbData).find("pass#1"),
              std::string::npos);
    std::string back;
    ASSERT_TRUE(Unprotect(blob, back));
    EXPECT_EQ(back, "口令 pass#1");

    struct stat st {
    };
    ASSERT_EQ(stat(dir.File("protect.key").c_str(), &st), 0);
    // The mask drops the file type bits, leaving read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Two seals of one secret differ (fresh nonce), and both open.
    DATA_BLOB again = Protect("口令 pass#1");
    EXPECT_NE(std::memcmp(blob.pbData, again.pbData, blob.cbData), 0);
    ASSERT_TRUE(Unprotect(again, back));
    LocalFree(blob.pbData);
    LocalFree(again.pbData);
}

TEST_F(DataProtectionTest, TamperedOrForeignBlobsAreRefused)
{
    DATA_BLOB blob = Protect("secret");
    std::string back;
    // Samples bytes 0, 7, 14 and so on. Flipping the same bit twice restores the byte, so each
    // attempt sees exactly one wrong bit and the blob is whole again after the loop.
    for (DWORD i = 0; i < blob.cbData; i += 7) {
        blob.pbData[i] ^= 0x01;
        EXPECT_FALSE(Unprotect(blob, back)) << "byte " << i;
        blob.pbData[i] ^= 0x01;
    }
    // Borrows the same buffer with a length one byte shorter, so it must not be freed on its own.
    DATA_BLOB cut{blob.cbData - 1, blob.pbData};
    EXPECT_FALSE(Unprotect(cut, back));
    ASSERT_TRUE(Unprotect(blob, back));

    // Another user's key (another configuration folder) cannot open it.
    TempDir other;
    platform::SetConfigFolder(other.Path());
    // The same blob opened just above, so only the change of folder can account for this refusal.
    EXPECT_FALSE(Unprotect(blob, back));
    LocalFree(blob.pbData);

    DATA_BLOB empty{0, nullptr};
    EXPECT_FALSE(Unprotect(empty, back));
}
