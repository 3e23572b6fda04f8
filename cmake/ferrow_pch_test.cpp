// Owner of the test programs' precompiled header (cmake/ferrow_pch_test.h).
