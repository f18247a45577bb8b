/*
 * Collects elements as text in call order, which in SVG is also the painting order, so later
 * shapes cover earlier ones. The shape methods write their geometry through Num and leave fill,
 * opacity and the end of the tag to Close; Text wraps the body without changing it.
 */
#include "tools/tileart/art/Svg.h"

#include <cmath>
#include <cstdio>

namespace tileart {

Svg::Svg(int width, int height) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    m_Head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
             "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
}

std::string Svg::Num(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    char text[32];
    // A tiny negative such as -0.001 rounds to minus zero and would print as "-0.00"; the
    // comparison turns it into plain zero.
    std::snprintf(text, sizeof(text), "%.2f", rounded == 0.0 ? 0.0 : rounded);
    std::string out = text;
    // The two printed decimals guarantee a point that stops the stripping: 12.50 becomes 12.5,
    // while 100.00 becomes "100." and then 100.
    while (!out.empty() && out.back() == '0') {
        out.pop_back();
    }
    if (!out.empty() && out.back() == '.') {
        out.pop_back();
    }
    return out;
}

void Svg::Close(std::string_view fill, double opacity) {
    m_Body += " fill=\"";
    m_Body += fill;
    m_Body += "\"";
    // Full opacity is SVG's default, so the attribute is left out.
    if (opacity < 1.0) {
        m_Body += " fill-opacity=\"" + Num(opacity) + "\"";
    }
    m_Body += "/>\n";
}

void Svg::Rect(double x, double y, double w, double h, std::string_view fill, double radius, double opacity) {
    m_Body += "  <rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
              Num(h) + "\"";
    if (radius > 0.0) {
        m_Body += " rx=\"" + Num(radius) + "\"";
    }
    Close(fill, opacity);
}

void Svg::Circle(double cx, double cy, double r, std::string_view fill, double opacity) {
    m_Body += "  <circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\"";
    Close(fill, opacity);
}

void Svg::Ellipse(double cx, double cy, double rx, double ry, std::string_view fill, double opacity) {
    m_Body += "  <ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" +
              Num(ry) + "\"";
    Close(fill, opacity);
}

void Svg::Raw(std::string_view element) {
    m_Body += "  ";
    m_Body += element;
    m_Body += "\n";
}

std::string Svg::Text() const {
    return m_Head + m_Body + "</svg>\n";
}

} // namespace tileart
