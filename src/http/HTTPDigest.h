#pragma once
// The Digest computations of RFC 2617 as this agent makes them; every text is zero-terminated and
// every result is 32 lower-case hex digits and a zero byte.

// The text form of a 16-byte MD5 digest.
void DigestToHex(const unsigned char digest[16], char out[33]);
// H(A1); for "md5-sess" (case ignored) the second MD5 runs over the 16 raw bytes of the first.
void DigestHA1(const char* algorithm, const char* username, const char* realm, const char* password,
               const char* nonce, const char* cnonce, char out[33]);
// The request digest; nc, cnonce and qop take part only when qop is not empty, the entity
// digest only for "auth-int" (case ignored).
void DigestResponse(const char* ha1, const char* nonce, const char* nc, const char* cnonce, const char* qop,
                    const char* method, const char* uri, const char* entityDigest, char out[33]);
