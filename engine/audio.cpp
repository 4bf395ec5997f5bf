#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace bp {

float sfxLevel(Sfx s) {
  switch (s) {
    case Sfx::LevelUp:
      return 0.7f;
    case Sfx::Click:
      return 0.3f;
    default:
      return 1.f;
  }
}

bool Audio::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The raw buffers are 44.1 kHz stereo int16, so the mixer must run in exactly that format:
  // allow no changes and let SDL convert for the device if it needs another.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || freq != 44100 || format != AUDIO_S16SYS ||
      channels != 2) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }

  musicPcm_ = synthMusic();
  sfxPcm_.resize(static_cast<size_t>(Sfx::Count));
  for (size_t i = 0; i < sfxPcm_.size(); ++i) sfxPcm_[i] = synthSfx(static_cast<Sfx>(i));
  {
    std::lock_guard<std::mutex> hold(mixLock_);
    mixer_.setMusic(&musicPcm_);
    mixer_.setPaused(paused_);
    mixer_.setEffectsMuted(effectsMuted_);
  }
  // SDL_mixer's own channels stay idle: the whole master is ours, written after its mix.
  Mix_SetPostMix(&Audio::mixInto, this);
  open_ = true;
  applyMusic();  // asked for before the device was there
  return true;
}

Audio::~Audio() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
  // The device thread ends here; the buffers it read die with this object afterwards.
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::mixInto(void* self, uint8_t* stream, int bytes) {
  auto* a = static_cast<Audio*>(self);
  std::lock_guard<std::mutex> hold(a->mixLock_);
  a->mixer_.mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

void Audio::applyMusic() {
  if (!open_) return;
  std::lock_guard<std::mutex> hold(mixLock_);
  if (musicOn_ && !silenced_ && !musicMuted_)
    mixer_.startMusic();
  else
    mixer_.stopMusic();
}

void Audio::playMusic() {
  if (musicOn_) return;  // a second ask changes nothing
  musicOn_ = true;
  applyMusic();
}

void Audio::stopMusic() {
  musicOn_ = false;
  applyMusic();
}

void Audio::silenceMusic(bool silenced) {
  if (silenced == silenced_) return;
  silenced_ = silenced;
  applyMusic();
}

void Audio::setMuted(bool music, bool effects) {
  if (music == musicMuted_ && effects == effectsMuted_) return;
  musicMuted_ = music;
  effectsMuted_ = effects;
  if (!open_) return;
  applyMusic();
  std::lock_guard<std::mutex> hold(mixLock_);
  mixer_.setEffectsMuted(effects);
}

void Audio::play(Sfx s) {
  size_t i = static_cast<size_t>(s);
  if (i >= requests_.size()) return;
  ++requests_[i];
  // An effect asked for while paused belongs to a moment nobody hears: it is dropped.
  if (!open_ || paused_ || effectsMuted_ || sfxPcm_[i].empty()) return;
  std::lock_guard<std::mutex> hold(mixLock_);
  mixer_.play(&sfxPcm_[i], sfxLevel(s));
}

int Audio::requests(Sfx s) const {
  size_t i = static_cast<size_t>(s);
  return i < requests_.size() ? requests_[i] : 0;
}

void Audio::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!open_) return;
  std::lock_guard<std::mutex> hold(mixLock_);
  mixer_.setPaused(paused);
}

bool Audio::musicSounding() const {
  if (!open_) return false;
  std::lock_guard<std::mutex> hold(mixLock_);
  return mixer_.musicSounding();
}

int Audio::effectsPlaying() const {
  if (!open_) return 0;
  std::lock_guard<std::mutex> hold(mixLock_);
  return mixer_.effectsPlaying();
}

uint64_t Audio::framesMixed() const {
  if (!open_) return 0;
  std::lock_guard<std::mutex> hold(mixLock_);
  return mixer_.framesMixed();
}

}  // namespace bp
