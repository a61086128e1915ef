#include "RandomPermutation.h"

#include <random>

namespace {
std::mt19937_64 &generator()
{
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}
} // namespace

int RandomPermutation::upTo(int bound)
{
    std::uniform_int_distribution<int> pick(0, bound);
    return pick(generator());
}

QList<int> RandomPermutation::draw(int n)
{
    QList<int> order;
    if (n <= 0)
        return order;
    order.reserve(n);
    for (int i = 0; i < n; ++i)
        order.append(i);
    // Each position swaps with one at or before it: n! equally likely outcomes.
    for (int i = n - 1; i > 0; --i)
        order.swapItemsAt(i, upTo(i));
    return order;
}

void RandomPermutation::seed(std::uint64_t value)
{
    generator().seed(value);
}
