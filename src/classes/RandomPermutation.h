#pragma once

#include <QList>

#include <cstdint>

// Random orders for test lists and the fifty-fifty aid: a uniform Fisher-Yates shuffle over
// one process-wide generator, seeded from the system at first use. Tests fix the seed.
class RandomPermutation
{
public:
    // The integers 0 to n - 1, each once, every order equally likely; empty for n <= 0.
    static QList<int> draw(int n);
    // A whole number in [0, bound], uniformly.
    static int upTo(int bound);
    static void seed(std::uint64_t value);
};
