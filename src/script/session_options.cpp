#include "script/session_options.h"

#include <filesystem>
#include <system_error>

#include "script/script.h"

namespace zembrolt::script {

const char* const sessionOptionsHelp =
    "  --record FILE  write every tick's input to FILE, to replay it later\n"
    "  --force        with --record: overwrite FILE if it exists\n"
    "  --replay FILE  play FILE back in the window (Escape stops, F is\n"
    "                 fullscreen)\n";

namespace {

// The path after an option, made absolute; "" with `problem` set when it
// is missing or cannot be resolved.
std::string pathValue(const std::vector<std::string>& args, std::size_t& i,
                      std::string& problem) {
  const std::string& name = args[i];
  if (i + 1 >= args.size() || args[i + 1].empty()) {
    problem = name + " needs FILE";
    return "";
  }
  const std::string& value = args[++i];
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(value, ec);
  if (ec) {
    problem = "cannot resolve " + quoteText(value) + ": " + ec.message();
    return "";
  }
  return path.lexically_normal().string();
}

}  // namespace

bool takeSessionOption(const std::vector<std::string>& args, std::size_t& i,
                       SessionOptions& options, std::string& problem) {
  const std::string& arg = args[i];
  if (arg == "--record") {
    options.recordPath = pathValue(args, i, problem);
  } else if (arg == "--replay") {
    options.replayPath = pathValue(args, i, problem);
  } else if (arg == "--force") {
    options.force = true;
  } else {
    return false;
  }
  return true;
}

std::string checkSessionOptions(const SessionOptions& options) {
  if (!options.recordPath.empty() && !options.replayPath.empty()) {
    return "--record and --replay cannot go together";
  }
  if (options.force && options.recordPath.empty()) {
    return "--force goes with --record";
  }
  return "";
}

}  // namespace zembrolt::script
