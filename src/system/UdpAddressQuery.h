#pragma once
// Asks a server over UDP for the address and port under which it sees this client.

#include "platform/system/Winsock.h"

#include <cstdint>

struct sockaddr_in;

// Request tag and reply layout: tag, id (network order), then in the reply the IPv4 address at
// offset 8 and the port at offset 12, both in network order.
inline constexpr unsigned char kUdpQueryTag[4] = {0xC6, 0x4B, 0xC6, 0x72};
inline constexpr int kUdpQueryRounds = 4;
inline constexpr int kUdpQueryWaitMs = 200;

// Reads a reply datagram: true, with out's address and port filled, when it is long enough and
// carries the tag and the id.
[[nodiscard]] bool ReadMappedAddressReply(const unsigned char* reply, int length, uint32_t id,
                                          sockaddr_in* out);

// Sends the tagged request over the caller's UDP socket to the dotted server address and waits
// for the reply that carries the request's id from that address. On success out receives the
// reply's address and port unchanged and the result is the reply's source port; -1 after
// kUdpQueryRounds rounds without it, or at once on a receive error or an empty datagram.
[[nodiscard]] int QueryMappedAddress(SOCKET socket, const char* serverAddress, uint16_t serverPort,
                                     sockaddr_in* out);
