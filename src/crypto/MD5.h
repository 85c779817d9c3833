#pragma once
// The MD5 message digest (RFC 1321) with its hex, file and HMAC (RFC 2104) forms.

#include <cstdint>
#include <cstdio>

struct MD5Context {
    std::uint32_t state[4];
    std::uint32_t count[2]; // message length in bits, low word first
    unsigned char buffer[64];
};

void MD5Init(MD5Context* context);
void MD5Update(MD5Context* context, const unsigned char* input, unsigned int length);
// Writes the digest and clears the whole context.
void MD5Final(unsigned char digest[16], MD5Context* context);
void MD5Transform(std::uint32_t state[4], const unsigned char block[64]);

// 32 lower-case hex digits, no terminator; returns 1.
int Md5Hex(const unsigned char* bytes, unsigned int length, char* hex);
void Md5Raw(const unsigned char* bytes, unsigned int length, unsigned char digest[16]);
// Digest of the file from its current position to its end; the file stays open where it ends.
void Md5FileHex(std::FILE* file, char* hex);
void HmacMd5(const unsigned char* text, int textLength, const unsigned char* key, int keyLength,
             unsigned char digest[16]);

// Writes the 16 digest bytes as 32 lower-case hex digits.
void Md5DigestToHex(const unsigned char digest[16], char* hex);
