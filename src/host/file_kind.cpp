#include "host/file_kind.h"

#include "script/script.h"

namespace zembrolt {

bool recordingTargetUsable(const std::string& path, bool force,
                           std::string& error) {
  const std::string kind = otherThanFile(path);
  if (kind.empty() || (force && kind == "a device")) return true;
  error = "cannot create recording " + script::quote(path) + ": it is " + kind;
  if (kind == "a device") error += " (give --force to write to it)";
  return false;
}

}  // namespace zembrolt
