// The counting operator new of this test program.
#include "tests/support/CountingOperatorNew.h"
