#include "support/fakes.h"

namespace zembrolt::testing {

std::optional<PictureInfo> FakeCatalogue::picture(PictureId id) const {
  const std::string path(picturePath(id));
  looked.push_back(path);
  if (path.empty() || missing.count(path)) return std::nullopt;
  const auto size = sizes.find(path);
  PictureInfo info{defaultWidth, defaultHeight, opaque.count(path) != 0};
  if (size != sizes.end()) {
    info.width = size->second.first;
    info.height = size->second.second;
  }
  return info;
}

bool FakeCatalogue::sound(const std::string& path, SoundKind,
                          std::string& error) const {
  if (missingSounds.count(path) == 0) return true;
  error = path + ": No such file or directory";
  return false;
}

void FakeScreen::drawPicture(PictureId picture, const GeoM& transform) {
  const std::optional<PictureInfo> info = pictures_.picture(picture);
  const std::string source(picturePath(picture));
  draws.push_back({source, info ? info->width : 0, info ? info->height : 0,
                   transform});
  sequence.push_back("draw " + source);
}

void FakeScreen::drawSolid(int w, int h, Color color, const GeoM& transform) {
  draws.push_back({"solid", w, h, transform, color});
  sequence.push_back("draw solid");
}

void FakeScreen::print(const std::string& text) {
  printed.push_back(text);
  sequence.push_back("print " + text);
}

void FakeScreen::forget() {
  draws.clear();
  printed.clear();
  sequence.clear();
}

namespace {
class FakePlayer final : public AudioPlayer {
 public:
  FakePlayer(std::vector<std::string>& log, std::string path)
      : log_(log), path_(std::move(path)) {}
  void play() override {
    log_.push_back("play " + path_);
    if (closed_) return;
    playing_ = !atEnd_;
  }
  void rewind() override {
    log_.push_back("rewind " + path_);
    if (closed_) return;
    atEnd_ = false;
  }
  bool isPlaying() override { return playing_ && !atEnd_; }
  void close() override {
    log_.push_back("close " + path_);
    closed_ = true;
    playing_ = false;
  }
  void end() {
    if (playing_) atEnd_ = true;
    playing_ = false;
  }

 private:
  std::vector<std::string>& log_;
  std::string path_;
  bool playing_ = false;
  bool atEnd_ = false;
  bool closed_ = false;
};
}  // namespace

bool FakeAudio::createContext(int sampleRate, std::string& error) {
  events.push_back("context " + std::to_string(sampleRate));
  if (contextFails) error = "no audio device";
  return !contextFails;
}

AudioPlayerRef FakeAudio::newPlayer(const std::string& path, AudioKind,
                                    std::string& error) {
  if (!canPlay(path, AudioKind::Effect, error)) return nullptr;
  events.push_back("open " + path);
  auto p = std::make_shared<FakePlayer>(events, path);
  players_.push_back(p);
  return p;
}

bool FakeAudio::canPlay(const std::string& path, AudioKind,
                        std::string& error) {
  if (missing.count(path) == 0) return true;
  error = path + ": No such file or directory";
  return false;
}

void FakeAudio::endAll() {
  for (auto& w : players_) {
    if (auto p = w.lock()) static_cast<FakePlayer&>(*p).end();
  }
}

std::vector<std::string> cueNames(const TickOutcome& outcome) {
  static constexpr const char* effects[] = {"click", "strike", "win"};
  std::vector<std::string> names;
  for (const SoundCue& cue : outcome.sounds) {
    switch (cue.kind) {
      case SoundCue::Kind::Effect:
        names.push_back(std::string("effect ") +
                        effects[static_cast<int>(cue.effect)]);
        break;
      case SoundCue::Kind::Music:
        names.push_back("music " + cue.track);
        break;
      case SoundCue::Kind::RestartMusic:
        names.push_back("restart music");
        break;
    }
  }
  return names;
}

}  // namespace zembrolt::testing
