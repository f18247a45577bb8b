#include "toolkit/core/UIScreen.h"

namespace tk {

void UIScreen::SetSize(int width, int height) {
    // A minimised window reports 0; keep the last usable size instead of dividing by it.
    if (width > 0 && height > 0) {
        ms_Width = width;
        ms_Height = height;
    }
}

} // namespace tk
