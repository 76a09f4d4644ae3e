// zembrolt-assetgen OUTDIR [--contact-sheet FILE.png] [--previews DIR]
//                   [--icons DIR]
//
// Paints every picture and synthesises every sound of the game into OUTDIR.
// The output depends only on this program: fixed seeds, no clock, no
// environment, so two runs give byte-identical files.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art.h"
#include "audio.h"
#include "game/courses.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: zembrolt-assetgen OUTDIR [--contact-sheet FILE.png] "
               "[--previews DIR] [--icons DIR] [--no-sound]\n");
  return 2;
}

bool writeImage(const fs::path& path, const ag::Image& img) {
  fs::create_directories(path.parent_path());
  if (!img.writePng(path.string())) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// The desktop icon: the golf ball, four times its size, on a patch of
// green under a night sky, in the game's own pixels.
ag::Image desktopIcon(const ag::ImageSet& images) {
  ag::Image icon(128, 128);
  icon.fillRoundRect(0, 0, 128, 128, 20, ag::hex(0x1d2b53));
  icon.fillRoundRect(0, 84, 128, 44, 20, ag::hex(0x2e8b3e));
  icon.fillRect(0, 84, 128, 20, ag::hex(0x2e8b3e));
  icon.blit(images.at("images/main_menu/golf-ball.png").upscaled(4), 8, 8);
  return icon;
}

// The icon in the hicolor theme's sizes, DIR/NxN/apps/zembrolt.png: painted
// at 128, halved by averaging, enlarged in whole pixels to stay crisp.
bool writeIcons(const fs::path& dir, const ag::Image& icon) {
  const struct {
    int size;
    ag::Image image;
  } sizes[] = {{64, icon.averaged(2)},
               {128, icon},
               {256, icon.upscaled(2)},
               {512, icon.upscaled(4)}};
  bool ok = true;
  for (const auto& [size, image] : sizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    ok &= writeImage(dir / name / "apps" / "zembrolt.png", image);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  fs::path outDir = argv[1];
  fs::path sheetPath, previewDir, iconDir;
  bool sound = true;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--contact-sheet" && i + 1 < argc)
      sheetPath = argv[++i];
    else if (a == "--previews" && i + 1 < argc)
      previewDir = argv[++i];
    else if (a == "--icons" && i + 1 < argc)
      iconDir = argv[++i];
    else if (a == "--no-sound")
      sound = false;
    else
      return usage();
  }

  const ag::Font font(ZEMBROLT_ASSETGEN_FONT);
  ag::ImageSet images;
  ag::paintTiles(images);
  ag::paintBackgrounds(images, font);
  ag::paintMenus(images, font);

  bool ok = true;
  for (const auto& [path, img] : images) ok &= writeImage(outDir / path, img);
  if (!sheetPath.empty())
    ok &= writeImage(sheetPath, ag::contactSheet(images, font));
  if (!iconDir.empty()) ok &= writeIcons(iconDir, desktopIcon(images));
  if (!previewDir.empty())
    for (int c = 1; c <= zembrolt::courseCount(); ++c)
      ok &= writeImage(previewDir / ("course_" + std::to_string(c) + ".png"),
                       ag::composeCourse(images, c));
  if (!previewDir.empty())
    for (const char* screen : {"menu", "levels", "controls"})
      ok &= writeImage(previewDir / (std::string(screen) + ".png"),
                       ag::composeScreen(images, screen));
  if (sound) ok &= ag::writeSounds(outDir / "sounds");
  if (!ok) return 1;
  std::printf("wrote %zu pictures%s to %s\n", images.size(),
              sound ? " and 11 sounds" : "", outDir.c_str());
  return 0;
}
