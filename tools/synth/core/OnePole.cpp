/*
 * Moves a stored state towards each input by a share set from the cutoff; HighPass advances that
 * same state.
 */
#include "tools/synth/core/OnePole.h"

#include "tools/synth/core/DetMath.h"

namespace synth {

OnePole::OnePole(double cutoffHz, int rate) : m_Rate(rate) {
    SetCutoff(cutoffHz);
}

void OnePole::SetCutoff(double cutoffHz) {
    m_Coeff = 1.0 - Exp(-2.0 * kPi * cutoffHz / m_Rate);
}

double OnePole::LowPass(double x) {
    m_State += m_Coeff * (x - m_State);
    return m_State;
}

} // namespace synth
