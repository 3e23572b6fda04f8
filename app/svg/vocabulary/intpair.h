#pragma once

// A pair of integers.
class IntPair
{
public:
    IntPair() = default;
    IntPair(int a, int b) : first(a), second(b) {}

    int first = 0;
    int second = 0;
};
