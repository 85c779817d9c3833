#pragma once
// The SHA-1 digest (FIPS 180-1) with its file, hex and HMAC (RFC 2104) forms.

#include <cstdint>
#include <string>

class CSha1Hasher
{
  public:
    static constexpr int kReportHex = 0;
    static constexpr int kReportDigits = 1;
    // Room a report needs: 20 bytes of up to three decimal digits, and the terminator.
    static constexpr int kReportSize = 61;

    CSha1Hasher() { Reset(); }

    void Reset();
    void Update(const unsigned char* data, unsigned int length);
    // Pads and writes the digest, then wipes every trace of the input; Reset before reuse.
    void Final();
    void GetHash(unsigned char out[20]) const;
    // Type 0: 40 lower-case hex digits; 1: each byte in decimal; else an error text. out holds
    // kReportSize characters; a null out does nothing.
    void ReportHash(char* out, int type) const;
    // Feeds the whole file; false for a null path or a file that does not open.
    bool HashFile(const char* path);

  private:
    void Transform(const unsigned char block[64]);

    std::uint32_t m_state[5];
    std::uint32_t m_count[2]; // bits hashed, low word first
    unsigned char m_buffer[64];
    unsigned char m_digest[20];
};

[[nodiscard]] std::string Sha1Hex(const std::string& bytes);
[[nodiscard]] std::string HmacSha1Hex(const unsigned char* key, int keyLength, const unsigned char* data,
                                      int dataLength);
// Each byte as "%02x", then a line feed, to standard output.
void PrintHexLine(const unsigned char* bytes, int length);
void CopyBytes(const unsigned char* source, unsigned char* destination, int length);
