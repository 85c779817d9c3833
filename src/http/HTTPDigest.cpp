#include "src/http/HTTPDigest.h"

#include "src/crypto/MD5.h"

#include <cstring>
#include <strings.h>

namespace
{

void DigestUpdate(MD5Context& context, const char* text)
{
    MD5Update(&context, reinterpret_cast<const unsigned char*>(text),
              static_cast<unsigned int>(std::strlen(text)));
}

void DigestUpdateBytes(MD5Context& context, const char* bytes, unsigned int length)
{
    MD5Update(&context, reinterpret_cast<const unsigned char*>(bytes), length);
}

} // namespace

void DigestToHex(const unsigned char digest[16], char out[33])
{
    Md5DigestToHex(digest, out);
    out[32] = '\0';
}

void DigestHA1(const char* algorithm, const char* username, const char* realm, const char* password,
               const char* nonce, const char* cnonce, char out[33])
{
    MD5Context context;
    MD5Init(&context);
    DigestUpdate(context, username);
    DigestUpdate(context, ":");
    DigestUpdate(context, realm);
    DigestUpdate(context, ":");
    DigestUpdate(context, password);
    unsigned char digest[16];
    MD5Final(digest, &context);
    if (strcasecmp(algorithm, "md5-sess") == 0) {
        MD5Init(&context);
        MD5Update(&context, digest, 16);
        DigestUpdate(context, ":");
        DigestUpdate(context, nonce);
        DigestUpdate(context, ":");
        DigestUpdate(context, cnonce);
        MD5Final(digest, &context);
    }
    DigestToHex(digest, out);
}

void DigestResponse(const char* ha1, const char* nonce, const char* nc, const char* cnonce, const char* qop,
                    const char* method, const char* uri, const char* entityDigest, char out[33])
{
    MD5Context context;
    MD5Init(&context);
    DigestUpdate(context, method);
    DigestUpdate(context, ":");
    DigestUpdate(context, uri);
    if (strcasecmp(qop, "auth-int") == 0) {
        DigestUpdate(context, ":");
        DigestUpdateBytes(context, entityDigest, 32);
    }
    unsigned char digest[16];
    MD5Final(digest, &context);
    char ha2[33];
    DigestToHex(digest, ha2);

    MD5Init(&context);
    DigestUpdateBytes(context, ha1, 32);
    DigestUpdate(context, ":");
    DigestUpdate(context, nonce);
    DigestUpdate(context, ":");
    if (qop[0] != '\0') {
        DigestUpdate(context, nc);
        DigestUpdate(context, ":");
        DigestUpdate(context, cnonce);
        DigestUpdate(context, ":");
        DigestUpdate(context, qop);
        DigestUpdate(context, ":");
    }
    DigestUpdateBytes(context, ha2, 32);
    MD5Final(digest, &context);
    DigestToHex(digest, out);
}
