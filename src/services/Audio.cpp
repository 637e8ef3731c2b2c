/*
 * Holds the run's audio device as a borrowed pointer and falls back to a silent one while it is
 * null.
 */
#include "services/Audio.h"

#include "platform/audio/AudioDevice.h"

namespace gb {
namespace {
AudioDevice* g_device = nullptr;
}

AudioDevice& audioDevice() {
    if (g_device) return *g_device;
    static AudioDevice fallback = AudioDevice::silent();
    return fallback;
}

void setAudioDevice(AudioDevice* device) {
    g_device = device;
}

} // namespace gb
