#include "audio.h"

#include <lame/lame.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

#include "music.h"

namespace ag {

namespace {

// CBR 128 kbps joint stereo with a LAME info frame at the front, which
// records the encoder delay and padding for decoders that trim them.
std::vector<unsigned char> encodeMp3(const audio::Buffer& pcm) {
  lame_global_flags* gf = lame_init();
  lame_set_in_samplerate(gf, audio::kRate);
  lame_set_out_samplerate(gf, audio::kRate);
  lame_set_num_channels(gf, 2);
  lame_set_mode(gf, JOINT_STEREO);
  lame_set_VBR(gf, vbr_off);
  lame_set_brate(gf, 128);
  lame_set_quality(gf, 5);
  lame_set_bWriteVbrTag(gf, 1);
  lame_set_write_id3tag_automatic(gf, 0);
  std::vector<unsigned char> out;
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return out;
  }
  const size_t n = pcm.size();
  std::vector<short> l(n), r(n);
  for (size_t i = 0; i < n; ++i) {
    l[i] = short(std::lround(std::clamp(pcm.l[i], -1.0f, 1.0f) * 32767.0f));
    r[i] = short(std::lround(std::clamp(pcm.r[i], -1.0f, 1.0f) * 32767.0f));
  }
  const size_t chunk = 8192;
  std::vector<unsigned char> buf(chunk * 5 / 4 + 7200);
  for (size_t at = 0; at < n; at += chunk) {
    const int len = int(std::min(chunk, n - at));
    const int got = lame_encode_buffer(gf, l.data() + at, r.data() + at, len,
                                       buf.data(), int(buf.size()));
    if (got < 0) {
      out.clear();
      lame_close(gf);
      return out;
    }
    out.insert(out.end(), buf.begin(), buf.begin() + got);
  }
  const int got = lame_encode_flush(gf, buf.data(), int(buf.size()));
  if (got > 0) out.insert(out.end(), buf.begin(), buf.begin() + got);
  // The info frame is only known at the end; it replaces the placeholder
  // frame LAME reserved at the start of the stream.
  unsigned char tag[2880];
  const size_t tagLen = lame_get_lametag_frame(gf, tag, sizeof tag);
  if (tagLen > 0 && tagLen <= out.size() && tagLen <= sizeof tag)
    std::copy(tag, tag + tagLen, out.begin());
  lame_close(gf);
  return out;
}

}  // namespace

bool writeSounds(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const auto names = audio::trackNames();
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  // Tracks are independent, so they render in parallel; each output file
  // depends only on its own track, so the result is the same either way.
  auto worker = [&] {
    for (size_t i; (i = next++) < names.size();) {
      const audio::Track t = audio::renderTrack(i);
      const auto mp3 = encodeMp3(t.pcm);
      std::ofstream f(dir / t.file, std::ios::binary);
      f.write(reinterpret_cast<const char*>(mp3.data()),
              std::streamsize(mp3.size()));
      if (mp3.empty() || !f) {
        std::fprintf(stderr, "cannot write %s\n", (dir / t.file).c_str());
        ok = false;
      }
    }
  };
  const unsigned threads =
      std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < threads; ++k) pool.emplace_back(worker);
  for (auto& th : pool) th.join();
  return ok;
}

}  // namespace ag
