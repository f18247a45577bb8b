#include "ui/widgets/UIButtonColor.h"
