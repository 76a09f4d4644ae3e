// SDL2_mixer binding of the audio output.
//
// Threading: every Mix_* call made for the game goes through Core::mutex. The
// mixer's finish callbacks run with the audio device locked (on the audio
// thread, or inside Mix_Halt* on ours) and so must not take that mutex; they
// only copy a generation number between two atomics. The game side compares
// those numbers with the generation of the playback it started, so a finish
// that belongs to an earlier playback can never end a restarted one.
#include "sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sound/mp3_file.h"

namespace zembrolt {
namespace {

constexpr int kChannels = 2;
constexpr int kChunkSamples = 1024;
constexpr int kInitialMixChannels = 32;
// Effect players hold a channel each; the slots below are fixed so the
// callbacks never see a container being resized.
constexpr int kMaxMixChannels = 256;

// Generation of the playback last started on a stream, and of the last one
// the mixer reported finished. Generations are unique for the whole process,
// so values left over from an earlier context never match a new playback.
struct StreamSlot {
  std::atomic<std::uint64_t> started{0};
  std::atomic<std::uint64_t> finished{0};
};

StreamSlot g_musicSlot;
std::array<StreamSlot, kMaxMixChannels> g_channelSlots;
std::atomic<std::uint64_t> g_lastGeneration{0};

// SDL_mixer has a single mixer per process.
std::mutex g_contextMutex;
bool g_contextOpen = false;

void SDLCALL onMusicFinished() {
  g_musicSlot.finished.store(g_musicSlot.started.load());
}

void SDLCALL onChannelFinished(int channel) {
  if (channel >= 0 && channel < kMaxMixChannels) {
    StreamSlot& slot = g_channelSlots[static_cast<std::size_t>(channel)];
    slot.finished.store(slot.started.load());
  }
}

std::string mixError() {
  const char* text = Mix_GetError();
  return text != nullptr && *text != '\0' ? text : "unknown SDL_mixer error";
}

class SdlPlayer;

// State shared by SdlAudio and its players, so players that outlive the
// SdlAudio find it shut down instead of dangling.
struct SdlAudioCore {
  std::mutex mutex;
  bool alive = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks;
  std::vector<int> freeChannels;
  int mixChannels = 0;
  std::unordered_set<SdlPlayer*> players;
  bool muted = false;

  int volume() const { return muted ? 0 : MIX_MAX_VOLUME; }
  // On every channel and the music; the caller holds the mutex and the
  // mixer is open.
  void applyVolume() const {
    Mix_Volume(-1, volume());
    Mix_VolumeMusic(volume());
  }

  bool acquireChannel(int& channel) {
    if (freeChannels.empty()) {
      if (mixChannels >= kMaxMixChannels) return false;
      const int wanted = std::min(kMaxMixChannels, mixChannels * 2);
      const int now = Mix_AllocateChannels(wanted);
      for (int c = wanted - 1; c >= mixChannels && c < now; --c) {
        Mix_Volume(c, volume());  // new channels start at full volume
        freeChannels.push_back(c);
      }
      mixChannels = now;
      if (freeChannels.empty()) return false;
    }
    channel = freeChannels.back();
    freeChannels.pop_back();
    return true;
  }
};

class SdlPlayer final : public AudioPlayer {
 public:
  SdlPlayer(std::shared_ptr<SdlAudioCore> core, Mix_Music* music,
            Mix_Chunk* chunk, int channel)
      : core_(std::move(core)),
        music_(music),
        chunk_(chunk),
        channel_(channel) {}
  ~SdlPlayer() override { close(); }
  SdlPlayer(const SdlPlayer&) = delete;
  SdlPlayer& operator=(const SdlPlayer&) = delete;

  void play() override {
    std::lock_guard lock(core_->mutex);
    if (closed_) return;
    refresh();
    if (inPlayingSet_) return;
    inPlayingSet_ = true;
    // At its end it stays silent until rewound; a rewind right after this
    // call therefore still starts it.
    if (!atEnd_) start();
  }

  void rewind() override {
    std::lock_guard lock(core_->mutex);
    if (closed_) return;
    refresh();
    atEnd_ = false;
    // Not sounding means the position is already the start.
    if (inPlayingSet_) start();
  }

  bool isPlaying() override {
    std::lock_guard lock(core_->mutex);
    if (closed_) return false;
    refresh();
    return inPlayingSet_ && !atEnd_;
  }

  void close() override {
    std::lock_guard lock(core_->mutex);
    if (closed_) return;
    if (core_->alive) release();
    closed_ = true;
    inPlayingSet_ = false;
    core_->players.erase(this);
  }

  // Drops the mixer resources; the caller holds core_->mutex and the mixer
  // is still open.
  void release() {
    if (music_ != nullptr) {
      if (generation_ != 0 && g_musicSlot.started.load() == generation_) {
        Mix_HaltMusic();
      }
      Mix_FreeMusic(music_);
      music_ = nullptr;
    }
    if (channel_ >= 0) {
      Mix_HaltChannel(channel_);
      core_->freeChannels.push_back(channel_);
      channel_ = -1;
    }
    chunk_ = nullptr;  // owned by the cache
    closed_ = true;
    inPlayingSet_ = false;
    generation_ = 0;
  }

 private:
  // Takes in what the mixer reported since the last call: the end of this
  // player's playback, or another music player taking over the stream.
  void refresh() {
    if (generation_ == 0) return;
    bool ended = false;
    if (music_ != nullptr) {
      ended = g_musicSlot.finished.load() == generation_ ||
              g_musicSlot.started.load() != generation_;
    } else {
      ended =
          g_channelSlots[static_cast<std::size_t>(channel_)].finished.load() ==
          generation_;
    }
    if (ended) {
      generation_ = 0;
      atEnd_ = true;
      inPlayingSet_ = false;
    }
  }

  // Plays from the start, cutting off whatever the stream played before. The
  // halt comes first so its finish callback reports the old generation; the
  // new generation is published while the stream is idle.
  void start() {
    if (!core_->alive) {
      atEnd_ = true;
      inPlayingSet_ = false;
      return;
    }
    const std::uint64_t generation = ++g_lastGeneration;
    bool ok = false;
    if (music_ != nullptr) {
      Mix_HaltMusic();
      g_musicSlot.started.store(generation);
      ok = Mix_PlayMusic(music_, 1) == 0;
    } else {
      Mix_HaltChannel(channel_);
      g_channelSlots[static_cast<std::size_t>(channel_)].started.store(
          generation);
      ok = Mix_PlayChannel(channel_, chunk_, 0) == channel_;
    }
    generation_ = ok ? generation : 0;
    if (!ok) {
      atEnd_ = true;
      inPlayingSet_ = false;
    }
  }

  std::shared_ptr<SdlAudioCore> core_;
  Mix_Music* music_;  // set for music players
  Mix_Chunk* chunk_;  // set for effect players, with channel_
  int channel_;
  bool inPlayingSet_ = false;
  bool atEnd_ = false;
  bool closed_ = false;
  std::uint64_t generation_ = 0;  // of the playback under way; 0: none
};

}  // namespace

struct SdlAudio::Impl {
  std::shared_ptr<SdlAudioCore> core = std::make_shared<SdlAudioCore>();
};

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {}

SdlAudio::~SdlAudio() {
  SdlAudioCore& core = *impl_->core;
  std::lock_guard lock(core.mutex);
  if (!core.alive) return;
  Mix_HookMusicFinished(nullptr);
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (SdlPlayer* player : core.players) player->release();
  core.players.clear();
  for (auto& [path, chunk] : core.chunks) Mix_FreeChunk(chunk);
  core.chunks.clear();
  core.freeChannels.clear();
  core.alive = false;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard contextLock(g_contextMutex);
  g_contextOpen = false;
}

bool SdlAudio::createContext(int sampleRate, std::string& error) {
  SdlAudioCore& core = *impl_->core;
  std::lock_guard lock(core.mutex);
  std::lock_guard contextLock(g_contextMutex);
  if (g_contextOpen) {
    error = "an audio context is already open";
    return false;
  }
  if (sampleRate <= 0) {
    error = "invalid sample rate " + std::to_string(sampleRate);
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio: ") + SDL_GetError();
    return false;
  }
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    error = "MP3 decoding: " + mixError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // No allowed changes: the mixer runs at exactly this format and SDL
  // converts for the device.
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, kChannels, kChunkSamples,
                          nullptr, 0) != 0) {
    error =
        "opening audio at " + std::to_string(sampleRate) + " Hz: " + mixError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  core.mixChannels = Mix_AllocateChannels(kInitialMixChannels);
  for (int c = core.mixChannels - 1; c >= 0; --c) {
    core.freeChannels.push_back(c);
  }
  Mix_HookMusicFinished(onMusicFinished);
  Mix_ChannelFinished(onChannelFinished);
  core.applyVolume();
  core.alive = true;
  g_contextOpen = true;
  return true;
}

AudioPlayerRef SdlAudio::newPlayer(const std::string& path, AudioKind kind,
                                   std::string& error) {
  const std::shared_ptr<SdlAudioCore>& core = impl_->core;
  std::lock_guard lock(core->mutex);
  if (!core->alive) {
    error = path + ": no audio context";
    return nullptr;
  }
  std::string reason;
  std::shared_ptr<SdlPlayer> player;
  if (kind == AudioKind::Music) {
    if (!checkMp3File(path, reason)) {
      error = path + ": " + reason;
      return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Music* music =
        file != nullptr ? Mix_LoadMUSType_RW(file, MUS_MP3, 1) : nullptr;
    if (music == nullptr) {
      error = path + ": " + mixError();
      return nullptr;
    }
    player = std::make_shared<SdlPlayer>(core, music, nullptr, -1);
  } else {
    auto cached = core->chunks.find(path);
    Mix_Chunk* chunk = cached != core->chunks.end() ? cached->second : nullptr;
    if (chunk == nullptr) {
      if (!checkMp3File(path, reason)) {
        error = path + ": " + reason;
        return nullptr;
      }
      SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
      chunk = file != nullptr ? Mix_LoadWAV_RW(file, 1) : nullptr;
      if (chunk == nullptr) {
        error = path + ": " + mixError();
        return nullptr;
      }
      if (chunk->alen == 0) {
        Mix_FreeChunk(chunk);
        error = path + ": no audio could be decoded";
        return nullptr;
      }
      core->chunks.emplace(path, chunk);
    }
    int channel = -1;
    if (!core->acquireChannel(channel)) {
      error = path + ": too many sound effect players open";
      return nullptr;
    }
    player = std::make_shared<SdlPlayer>(core, nullptr, chunk, channel);
  }
  core->players.insert(player.get());
  return player;
}

// The same first checks as newPlayer; what SDL2_mixer itself refuses
// later shows when the player is made.
bool SdlAudio::canPlay(const std::string& path, AudioKind kind,
                       std::string& error) {
  const std::shared_ptr<SdlAudioCore>& core = impl_->core;
  {
    std::lock_guard lock(core->mutex);
    if (!core->alive) {
      error = path + ": no audio context";
      return false;
    }
    if (kind == AudioKind::Effect && core->chunks.count(path) != 0) return true;
  }
  std::string reason;
  if (checkMp3File(path, reason)) return true;
  error = path + ": " + reason;
  return false;
}

void SdlAudio::setMuted(bool muted) {
  SdlAudioCore& core = *impl_->core;
  std::lock_guard lock(core.mutex);
  core.muted = muted;
  if (core.alive) core.applyVolume();
}

std::size_t SdlAudio::decodedEffectCount() const {
  std::lock_guard lock(impl_->core->mutex);
  return impl_->core->chunks.size();
}

}  // namespace zembrolt
