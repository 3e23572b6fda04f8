#pragma once

#include "svgparallel.h"

// The engine's pool held at a number of threads for a scope, set back after.
class PoolThreads
{
public:
    explicit PoolThreads(int threads) : m_before(SvgParallel::MaxThreads()) { SvgParallel::SetMaxThreads(threads); }
    ~PoolThreads() { SvgParallel::SetMaxThreads(m_before); }
    PoolThreads(const PoolThreads&) = delete;
    PoolThreads& operator=(const PoolThreads&) = delete;

private:
    int m_before;
};
