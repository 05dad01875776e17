// The program's heap, to check that something done again and again leaves
// nothing behind. The figures are glibc's; under AddressSanitizer the
// allocator is another and they mean nothing.
#pragma once

#include <malloc.h>

#include <cstddef>
#include <functional>

namespace testing_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kHeapFiguresHold = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kHeapFiguresHold = false;
#else
inline constexpr bool kHeapFiguresHold = true;
#endif
#else
inline constexpr bool kHeapFiguresHold = true;
#endif

// Bytes in use: small blocks and those mapped on their own.
inline std::ptrdiff_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::ptrdiff_t>(info.uordblks + info.hblkhd);
}

// How much the heap grew over `times` runs of `once`, after `warmUp` runs that
// fill what is made once (caches, fonts, the style's first pictures).
inline std::ptrdiff_t heapGrowth(int warmUp, int times, const std::function<void()>& once)
{
    for (int i = 0; i < warmUp; ++i)
        once();
    const std::ptrdiff_t before = heapInUse();
    for (int i = 0; i < times; ++i)
        once();
    return heapInUse() - before;
}

} // namespace testing_support
