#include "ui/loading/QXCommonBGLoader.h"
