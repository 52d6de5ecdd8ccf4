#pragma once
// Synthesised sounds: every in-level sound, interface sound and music row gets a mono 16-bit WAV
// at 22,050 Hz. Loops (footsteps, ambience, music) end where they begin, so they repeat without a
// click.
#include <vector>

#include "tools/contentgen/FileSet.h"

namespace contentgen {

constexpr int kSampleRate = 22050;

// Samples in [-1, 1] as a RIFF/WAVE file of 16-bit mono PCM; values outside are clipped.
Bytes EncodeWav(const std::vector<double>& samples);

void AddSounds(FileSet& files);

}  // namespace contentgen
