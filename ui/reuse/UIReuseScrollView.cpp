#include "ui/reuse/UIReuseScrollView.h"
