#include "web/web_audio.h"

#include <emscripten.h>

#include <memory>

namespace zembrolt::web {

namespace {

// The page's audio object (zembrolt_page.js) keeps the media elements.
// clang-format off
EM_JS(int, pageNewPlayer, (const char* path, int music), {
  return Module.zembroltAudio.create(UTF8ToString(path), music !== 0);
});
EM_JS(void, pagePlay, (int id), { Module.zembroltAudio.play(id); });
EM_JS(void, pageRewind, (int id), { Module.zembroltAudio.rewind(id); });
EM_JS(int, pageIsPlaying, (int id), {
  return Module.zembroltAudio.isPlaying(id) ? 1 : 0;
});
EM_JS(void, pageClose, (int id), { Module.zembroltAudio.close(id); });
// clang-format on

class PagePlayer final : public AudioPlayer {
 public:
  explicit PagePlayer(int id) : id_(id) {}
  ~PagePlayer() override { close(); }
  PagePlayer(const PagePlayer&) = delete;
  PagePlayer& operator=(const PagePlayer&) = delete;

  void play() override {
    if (id_ >= 0) pagePlay(id_);
  }
  void rewind() override {
    if (id_ >= 0) pageRewind(id_);
  }
  bool isPlaying() override { return id_ >= 0 && pageIsPlaying(id_) != 0; }
  void close() override {
    if (id_ < 0) return;
    pageClose(id_);
    id_ = -1;
  }

 private:
  int id_;
};

}  // namespace

bool WebAudio::createContext(int, std::string&) { return true; }

AudioPlayerRef WebAudio::newPlayer(const std::string& path, AudioKind kind,
                                   std::string& error) {
  const int id = pageNewPlayer(path.c_str(), kind == AudioKind::Music);
  if (id < 0) {
    error = path + ": cannot be played";
    return nullptr;
  }
  return std::make_shared<PagePlayer>(id);
}

// The page loads a sound when it is first played; every file of the site
// can be.
bool WebAudio::canPlay(const std::string&, AudioKind, std::string&) {
  return true;
}

}  // namespace zembrolt::web
