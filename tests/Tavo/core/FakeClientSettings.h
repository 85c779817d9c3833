#pragma once

#include "Tavo/core/RZAPIClient.h"
#include "src/crypto/MD5Builder.h"
#include "tests/support/FakeService.h"

// The client's settings as the main dialog makes them, pointed at the fake service with the
// sample account.
inline void PointAtFake(CRZAPIClient& client, const FakeService& fake, const char* user = "demo",
                        const char* password = "demo123")
{
    client.m_host = "127.0.0.1";
    client.m_fallbackAddress = "127.0.0.1";
    client.m_port = fake.Port();
    client.m_appId = "tavo_win";
    client.m_versionCode = 149;
    client.m_userName = user;
    client.m_password = password;
    // Signed as after a good login, so the service's stand-in accepts the requests of tests
    // that start from a session.
    CMD5Builder digest;
    digest.Append(client.m_password.str());
    client.m_passwordDigest = digest.HexDigest();
}
