#include "host/command_line.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "script/script.h"
#include "script/utf8_path.h"

namespace zembrolt {
namespace {

namespace fs = std::filesystem;
using script::quote;
using script::quoteToken;

enum class Value { None, Path, Scale };

// The largest --scale: 16 times 1200x600 is beyond any screen made yet.
constexpr int maxScale = 16;

struct Option {
  const char* name;
  Value value;
  const char* valueName;  // shown in the help, for options with a value
  const char* help;
  // Applies the option; `value` is already absolute for Value::Path.
  void (*apply)(CommandLine& line, const std::string& value,
                std::string_view version);
};

std::string helpText();

// One table drives both the parsing and the help text.
const Option kOptions[] = {
    {"--data-dir", Value::Path, "DIR",
     "read pictures and sounds from DIR, not the working directory",
     [](CommandLine& line, const std::string& value, std::string_view) {
       line.options.dataDir = value;
     }},
    {"--record", Value::Path, "FILE",
     "write every tick's input to FILE, to replay it later",
     [](CommandLine& line, const std::string& value, std::string_view) {
       line.options.recordPath = value;
     }},
    {"--force", Value::None, "", "with --record: overwrite FILE if it exists",
     [](CommandLine& line, const std::string&, std::string_view) {
       line.options.force = true;
     }},
    {"--replay", Value::Path, "FILE",
     "play FILE back in the window (Escape stops, F is fullscreen)",
     [](CommandLine& line, const std::string& value, std::string_view) {
       line.options.replayPath = value;
     }},
    {"--scale", Value::Scale, "N",
     "open the window at N times 1200x600 (else as large as fits)",
     [](CommandLine& line, const std::string& value, std::string_view) {
       line.options.scale = std::stoi(value);
     }},
    {"--help", Value::None, "", "show this help and exit",
     [](CommandLine& line, const std::string&, std::string_view) {
       line.run = false;
       line.text = helpText();
     }},
    {"--version", Value::None, "", "show the version and exit",
     [](CommandLine& line, const std::string&, std::string_view version) {
       line.run = false;
       line.text = "zembrolt " + std::string(version) + "\n";
     }},
};

std::string usageName(const Option& option) {
  std::string name = option.name;
  if (option.value != Value::None) name += std::string(" ") + option.valueName;
  return name;
}

std::string helpText() {
  std::size_t width = 0;
  for (const Option& option : kOptions)
    width = std::max(width, usageName(option).size());
  std::string text =
      "usage: zembrolt [OPTION]...\n"
      "Zembrolt, a side-view mini-golf game.\n\n";
  for (const Option& option : kOptions) {
    const std::string name = usageName(option);
    text += "  " + name + std::string(width - name.size() + 2, ' ') +
            option.help + "\n";
  }
  return text;
}

const Option* findOption(const std::string& name) {
  for (const Option& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

CommandLine refuse(const std::string& problem) {
  CommandLine line;
  line.run = false;
  line.exitStatus = 2;
  line.error = "zembrolt: " + problem + " (see zembrolt --help)";
  return line;
}

// Reads the path after an option, made absolute; an empty answer with
// `problem` set when it is missing or cannot be resolved.
std::string pathValue(const Option& option, const std::string* next,
                      std::string& problem) {
  if (next == nullptr || next->empty()) {
    problem = std::string(option.name) + " needs " + option.valueName;
    return "";
  }
  // The working folder in front, nothing folded: "link/.." is where the
  // link leads, as the shell finds it, not the working folder.
  std::error_code ec;
  const fs::path path = fs::absolute(utf8Path(*next), ec);
  if (ec) problem = "cannot resolve " + quote(*next) + ": " + ec.message();
  return ec ? "" : utf8String(path);
}

// Reads a whole number from 1 to maxScale after an option; an empty answer
// with `problem` set when it is missing or not such a number.
std::string scaleValue(const Option& option, const std::string* next,
                       std::string& problem) {
  if (next == nullptr || next->empty()) {
    problem = std::string(option.name) + " needs " + option.valueName;
    return "";
  }
  int value = 0;
  const char* end = next->data() + next->size();
  const auto [stop, ec] = std::from_chars(next->data(), end, value);
  if (ec != std::errc() || stop != end || value < 1 || value > maxScale) {
    problem = std::string(option.name) + " takes a whole number from 1 to " +
              std::to_string(maxScale) + ", not " + quoteToken(*next);
    return "";
  }
  return *next;
}

// Options that cannot go together; "" when they can.
std::string optionClash(const GameOptions& options) {
  if (!options.recordPath.empty() && !options.replayPath.empty()) {
    return "--record and --replay cannot go together";
  }
  if (options.force && options.recordPath.empty()) {
    return "--force goes with --record";
  }
  return "";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args,
                             std::string_view version) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size() && line.run; ++i) {
    const Option* option = findOption(args[i]);
    if (option == nullptr)
      return refuse(args[i].starts_with("-")
                        ? "unknown option " + quoteToken(args[i])
                        : "unexpected argument " + quoteToken(args[i]));
    std::string value, problem;
    const std::string* next = nullptr;
    if (option->value != Value::None && i + 1 < args.size()) next = &args[++i];
    if (option->value == Value::Path) value = pathValue(*option, next, problem);
    if (option->value == Value::Scale)
      value = scaleValue(*option, next, problem);
    if (!problem.empty()) return refuse(problem);
    option->apply(line, value, version);
  }
  if (!line.run) return line;
  const std::string clash = optionClash(line.options);
  return clash.empty() ? line : refuse(clash);
}

bool enterDataDir(const GameOptions& options, std::string& error) {
  if (options.dataDir.empty()) return true;
  std::error_code ec;
  fs::current_path(utf8Path(options.dataDir), ec);
  if (!ec) return true;
  error = "cannot enter data folder " + quote(options.dataDir) + ": " +
          ec.message();
  return false;
}

}  // namespace zembrolt
