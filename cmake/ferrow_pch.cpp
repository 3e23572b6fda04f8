// Owner of the build-wide precompiled header (cmake/ferrow_pch.h).
