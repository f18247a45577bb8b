#pragma once

#include <string>
#include <string_view>

namespace tileart {

// Builds SVG text with numbers written the same way on every machine.
class Svg {
public:
    Svg(int width, int height);

    // A number with at most two decimals, trailing zeros dropped.
    static std::string Num(double value);

    void Rect(double x, double y, double w, double h, std::string_view fill, double radius = 0.0,
              double opacity = 1.0);
    void Circle(double cx, double cy, double r, std::string_view fill, double opacity = 1.0);
    void Ellipse(double cx, double cy, double rx, double ry, std::string_view fill, double opacity = 1.0);
    // Any element written as it stands, for paths and groups.
    void Raw(std::string_view element);
    // The finished document, with a closing newline.
    std::string Text() const;

private:
    void Close(std::string_view fill, double opacity);

    std::string m_Head;
    std::string m_Body;
};

} // namespace tileart
