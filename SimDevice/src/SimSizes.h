#pragma once

#include <cstdint>

// A size as the device counts it: a negative one counts as nothing.
inline int64_t nonNegative(int64_t value)
{
    return value > 0 ? value : 0;
}
