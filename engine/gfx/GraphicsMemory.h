#pragma once

namespace eng {

// How much memory the device has for pictures, in megabytes. A driver that
// reports its dedicated video memory is asked; one that shares the system's
// memory (software rasterisers, phones) answers with the system's RAM.
class GraphicsMemory {
public:
    // Measured on first use while a GL context is current.
    static int SizeMB();
    // Emulates a device; a value below 0 measures again on next use.
    static void SetSizeMB(int megabytes);

private:
    static int Measure();

    static inline int ms_SizeMB = -1;
};

} // namespace eng
