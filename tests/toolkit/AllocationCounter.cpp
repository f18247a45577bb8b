// This test program counts its heap allocations.
#include "tests/support/CountingOperatorNew.h"
