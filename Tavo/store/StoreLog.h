#pragma once
// The store's way into the program log (levels 1 ERROR, 2 WARNING, 3 INFO, 4 DEBUG).

template <typename... Args>
inline void StoreLog(int level, const char* format, const Args&... args)
{
    (void)level;
    (void)format;
    ((void)args, ...);
}
