// MessageBeep's sound: a short tone, queued to the default sound device.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "host/present/sdl_translate.h"

namespace host::sdl {
namespace {

constexpr int kRate = 22050;
constexpr int kMilliseconds = 120;
constexpr double kFrequency = 880.0;
constexpr double kVolume = 0.2;

std::vector<Sint16> Samples() {
  int count = kRate * kMilliseconds / 1000;
  std::vector<Sint16> samples(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Fade in and out over 5 ms so that the tone does not click.
    double edge = std::min({1.0, i / (kRate * 0.005), (count - i) / (kRate * 0.005)});
    double v = std::sin(2.0 * M_PI * kFrequency * i / kRate) * kVolume * edge;
    samples[i] = static_cast<Sint16>(v * 32767);
  }
  return samples;
}

// The ALSA library prints its own complaints, several lines of them, when
// there is no sound card; the beep is only left out then. SDL loads the
// library privately, so it is reached through its already loaded handle.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa(bool quiet) {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || std::strcmp(driver, "alsa") != 0) return;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (alsa == nullptr) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(quiet ? SayNothing : nullptr);
  dlclose(alsa);
}

}  // namespace

Tone::~Tone() { Close(); }

void Tone::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  QuietAlsa(false);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

void Tone::Play() {
  if (failed_) return;
  if (device_ == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failed_ = true;
      return;
    }
    QuietAlsa(true);
    // No device to play on: no sound, and nothing said.
    if (SDL_GetNumAudioDevices(0) == 0) {
      QuietAlsa(false);
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      failed_ = true;
      return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      QuietAlsa(false);
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      failed_ = true;
      return;
    }
    SDL_PauseAudioDevice(device_, 0);
  }
  // A beep still sounding is not doubled.
  if (SDL_GetQueuedAudioSize(device_) > 0) return;
  static const std::vector<Sint16> samples = Samples();
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
}

}  // namespace host::sdl
