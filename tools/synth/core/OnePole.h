#pragma once

namespace synth {

// The gentlest filter there is: 6 dB per octave, enough to take the edge off noise.
class OnePole {
public:
    OnePole(double cutoffHz, int rate);

    void SetCutoff(double cutoffHz);
    double LowPass(double x);
    double HighPass(double x) { return x - LowPass(x); }

private:
    int m_Rate;
    double m_Coeff = 0.0;
    double m_State = 0.0;
};

} // namespace synth
