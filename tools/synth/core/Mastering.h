#pragma once

#include "tools/synth/core/SampleBuffer.h"

namespace synth {

// The last step of every clip: level to the given peak, trim the tail that has
// died away, fade both ends and frame the clip with a little true silence.
void Master(SampleBuffer& buffer, double peak, double fadeOutSeconds);

} // namespace synth
