/*
 * Gives outputs without per-frame work an Update that does nothing.
 */
#include "platform/framework/sound/AudioOutput.h"

namespace fw {

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update(float realElapseSeconds) { (void)realElapseSeconds; }

}  // namespace fw
