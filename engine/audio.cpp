#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace bp {

namespace {

constexpr int kMusicChannel = 0;  // reserved: effects never take it

Mix_Chunk* chunkOf(std::vector<int16_t>& pcm) {
  if (pcm.empty()) return nullptr;
  // QuickLoad does not copy: the buffer must outlive the chunk (both are members of Audio).
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                           static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
}

}  // namespace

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
  Mix_AllocateChannels(8);
  Mix_ReserveChannels(1);

  musicPcm_ = synthMusic();
  musicChunk_ = chunkOf(musicPcm_);
  sfxPcm_.resize(static_cast<size_t>(Sfx::Count));
  sfxChunks_.assign(static_cast<size_t>(Sfx::Count), nullptr);
  for (size_t i = 0; i < sfxPcm_.size(); ++i) {
    sfxPcm_[i] = synthSfx(static_cast<Sfx>(i));
    sfxChunks_[i] = chunkOf(sfxPcm_[i]);
  }
  open_ = true;
  if (musicOn_) playMusic();  // asked for before the device was there
  return true;
}

Audio::~Audio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks first: they point into the buffers, which die with this object afterwards.
  if (musicChunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(musicChunk_));
  for (void* c : sfxChunks_)
    if (c) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic() {
  musicOn_ = true;
  if (!open_ || paused_ || !musicChunk_ || Mix_Playing(kMusicChannel)) return;
  Mix_PlayChannel(kMusicChannel, static_cast<Mix_Chunk*>(musicChunk_), -1);
}

void Audio::stopMusic() {
  musicOn_ = false;
  if (open_) Mix_HaltChannel(kMusicChannel);
}

void Audio::play(Sfx s) {
  size_t i = static_cast<size_t>(s);
  // An effect asked for while paused belongs to a moment nobody hears: it is dropped.
  if (!open_ || paused_ || i >= sfxChunks_.size() || !sfxChunks_[i]) return;
  // Any free channel; when all are busy the effect is dropped rather than waited for.
  Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(sfxChunks_[i]), 0);
}

void Audio::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else {
    Mix_Resume(-1);
    if (musicOn_) playMusic();  // asked for while paused
  }
}

}  // namespace bp
