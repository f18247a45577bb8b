#include "ui/helpers/QXUIScrollViewTween.h"
