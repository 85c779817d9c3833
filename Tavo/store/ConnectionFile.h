#pragma once
// The file behind an open connection, for work that needs a connection of its own to it (a
// thread that must not share the window's connection and its lock).

#include <string>

class CSQLite;

// The UTF-8 path of the connection's main file; empty when it is closed or holds no file.
[[nodiscard]] std::string ConnectionFilePath(const CSQLite& db);
