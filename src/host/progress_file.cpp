/*
 * Joins the whole-file helpers to the progress text's parser and formatter; a load that fails
 * still hands back usable progress.
 */
#include "host/progress_file.h"

#include "host/config_folder.h"
#include "host/whole_file.h"
#include "script/endless_progress_text.h"
#include "script/script.h"

namespace zembrolt {

namespace {
// A card of ten million holes; anything longer is not ours.
constexpr std::size_t longestProgress = 64 << 20;
}  // namespace

EndlessProgress readProgressFile(const std::string& path, std::string& note,
                                 bool* unreadable) {
  note.clear();
  const WholeFile file = readWholeFile(path, longestProgress);
  // Set before the first return, so every path answers it; text that was read but does not parse
  // leaves it false.
  if (unreadable) *unreadable = file.kind == WholeFile::Kind::Unreadable;
  if (file.kind == WholeFile::Kind::Absent) return EndlessProgress{};
  std::string problem = file.reason;
  EndlessProgress progress;
  if (file.kind == WholeFile::Kind::Read &&
      script::parseProgress(file.text, progress, problem)) {
    return progress;
  }
  note = script::quote(path) + ": " + problem + "; endless starts at hole 1";
  // A new object, not `progress`: nothing a failed parse put there gets out.
  return EndlessProgress{};
}

bool writeProgressFile(const std::string& path, const EndlessProgress& progress,
                       std::string& error) {
  return writeWholeFile(path, script::formatProgress(progress), error);
}

std::string endlessProgressPath() { return configFilePath("endless"); }

}  // namespace zembrolt
