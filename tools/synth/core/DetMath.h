#pragma once

// Maths built from additions and multiplications only, so that a clip renders to the
// same bytes whatever the C library's sin and exp happen to round to.
namespace synth {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kLn2 = 0.69314718055994530942;

double Sin(double radians);
// sin(2 pi x) from a table: the oscillators' hot path.
double SinCycles(double cycles);
double Exp(double x);
double NoteHz(double midi);
// 0 at 0, 1 at 1, with zero slope at both ends: the shape of every fade.
double RaisedCosine(double x);

} // namespace synth
