#pragma once
// The audio device of the run, for the game's one audio player. Headless
// runs and tests get a silent device that still takes every call.

namespace gb {

class AudioDevice;

AudioDevice& audioDevice();
void setAudioDevice(AudioDevice* device);

} // namespace gb
