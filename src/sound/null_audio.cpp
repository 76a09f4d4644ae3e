#include "sound/null_audio.h"

#include <chrono>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "sound/mp3_file.h"

namespace zembrolt {

namespace {
// As many effect players as SDL2_mixer gives channels to.
constexpr int kMaxEffectPlayers = 256;

double steadySeconds() {
  using Seconds = std::chrono::duration<double>;
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Shared by NullAudio and its players, so players that outlive it find it
// shut down instead of dangling.
struct NullAudio::Core {
  std::function<double()> clock;
  bool alive = false;
  std::unordered_map<std::string, double> effectSeconds;
  int effectPlayers = 0;
  // The music playback under way, one at a time; 0: none.
  std::uint64_t musicPlayback = 0;
  std::uint64_t lastPlayback = 0;
};

namespace {

class NullPlayer final : public AudioPlayer {
 public:
  NullPlayer(std::shared_ptr<NullAudio::Core> core, bool music, double seconds)
      : core_(std::move(core)), music_(music), seconds_(seconds) {}
  ~NullPlayer() override { close(); }
  NullPlayer(const NullPlayer&) = delete;
  NullPlayer& operator=(const NullPlayer&) = delete;

  void play() override {
    if (gone()) return;
    refresh();
    if (inPlayingSet_) return;
    inPlayingSet_ = true;
    if (!atEnd_) start();
  }

  void rewind() override {
    if (gone()) return;
    refresh();
    atEnd_ = false;
    if (inPlayingSet_) start();
  }

  bool isPlaying() override {
    if (gone()) return false;
    refresh();
    return inPlayingSet_ && !atEnd_;
  }

  void close() override {
    if (gone()) return;
    closed_ = true;
    inPlayingSet_ = false;
    if (music_ && playback_ != 0 && core_->musicPlayback == playback_) {
      core_->musicPlayback = 0;
    }
    if (!music_) --core_->effectPlayers;
    playback_ = 0;
  }

 private:
  // Closed, by the player's owner or by the end of the audio output.
  bool gone() {
    if (!closed_ && !core_->alive) {
      closed_ = true;
      inPlayingSet_ = false;
      playback_ = 0;
    }
    return closed_;
  }

  // Takes in the end of this player's playback: its time ran out, or
  // another music player took over the stream.
  void refresh() {
    if (playback_ == 0) return;
    const bool ended = core_->clock() - startedAt_ >= seconds_ ||
                       (music_ && core_->musicPlayback != playback_);
    if (!ended) return;
    playback_ = 0;
    atEnd_ = true;
    inPlayingSet_ = false;
  }

  void start() {
    if (!core_->alive) {
      atEnd_ = true;
      inPlayingSet_ = false;
      return;
    }
    playback_ = ++core_->lastPlayback;
    if (music_) core_->musicPlayback = playback_;
    startedAt_ = core_->clock();
  }

  std::shared_ptr<NullAudio::Core> core_;
  bool music_;
  double seconds_;
  double startedAt_ = 0;
  bool inPlayingSet_ = false;
  bool atEnd_ = false;
  bool closed_ = false;
  std::uint64_t playback_ = 0;  // of the playback under way; 0: none
};

}  // namespace

NullAudio::NullAudio(std::function<double()> clock)
    : core_(std::make_shared<Core>()) {
  core_->clock = clock ? std::move(clock) : steadySeconds;
}

NullAudio::~NullAudio() { core_->alive = false; }

bool NullAudio::createContext(int sampleRate, std::string& error) {
  if (core_->alive) {
    error = "an audio context is already open";
    return false;
  }
  if (sampleRate <= 0) {
    error = "invalid sample rate " + std::to_string(sampleRate);
    return false;
  }
  core_->alive = true;
  return true;
}

AudioPlayerRef NullAudio::newPlayer(const std::string& path, AudioKind kind,
                                    std::string& error) {
  Core& core = *core_;
  if (!core.alive) {
    error = path + ": no audio context";
    return nullptr;
  }
  std::string reason;
  if (kind == AudioKind::Music) {
    if (!checkMp3File(path, reason)) {
      error = path + ": " + reason;
      return nullptr;
    }
    return std::make_shared<NullPlayer>(core_, true, mp3Seconds(path));
  }
  auto cached = core.effectSeconds.find(path);
  if (cached == core.effectSeconds.end()) {
    if (!checkMp3File(path, reason)) {
      error = path + ": " + reason;
      return nullptr;
    }
    cached = core.effectSeconds.emplace(path, mp3Seconds(path)).first;
  }
  if (core.effectPlayers >= kMaxEffectPlayers) {
    error = path + ": too many sound effect players open";
    return nullptr;
  }
  ++core.effectPlayers;
  return std::make_shared<NullPlayer>(core_, false, cached->second);
}

bool NullAudio::canPlay(const std::string& path, AudioKind kind,
                        std::string& error) {
  if (!core_->alive) {
    error = path + ": no audio context";
    return false;
  }
  if (kind == AudioKind::Effect && core_->effectSeconds.count(path) != 0) {
    return true;
  }
  std::string reason;
  if (checkMp3File(path, reason)) return true;
  error = path + ": " + reason;
  return false;
}

std::size_t NullAudio::decodedEffectCount() const {
  return core_->effectSeconds.size();
}

}  // namespace zembrolt
