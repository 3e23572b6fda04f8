// What every test program includes beyond the program's own shared headers:
// QtTest and the whole of QtWidgets (cmake/ferrow.cmake, ferrow_use_pch).
#pragma once

#include "ferrow_pch.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QtWidgets>
