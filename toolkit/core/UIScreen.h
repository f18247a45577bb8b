#pragma once

namespace tk {

// The drawable size in pixels as the UI sees it. The window (or a test) sets it;
// the root and the camera derive the content size from it.
class UIScreen {
public:
    static int Width() { return ms_Width; }
    static int Height() { return ms_Height; }
    static void SetSize(int width, int height);

private:
    static inline int ms_Width = 720;
    static inline int ms_Height = 1280;
};

} // namespace tk
