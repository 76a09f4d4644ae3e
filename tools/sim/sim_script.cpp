#include "sim/sim_script.h"

#include <string>

#include "game/endless_progress.h"

namespace zembrolt::sim {

namespace {

constexpr const char* usage =
    "usage: zembrolt-sim [--trace FILE] [--shot TICK:FILE.png]... "
    "[--draw-every-tick] [--endless-hole N] [--progress FILE] SCRIPT, or "
    "zembrolt-sim [--endless-hole N] [--holes K] --dump FILE";

}  // namespace

std::string helpText() {
  return std::string(usage) +
         "\n"
         "Runs the game headless on SCRIPT (\"-\" for standard input), one "
         "line per run of ticks.\n\n"
         "  --trace FILE          a JSON line per tick to FILE (\"-\" for "
         "standard output)\n"
         "  --shot TICK:FILE.png  save the screen after TICK\n"
         "  --draw-every-tick     draw every tick, not only those with a "
         "shot\n"
         "  --endless-hole N      endless starts at hole N (default 1)\n"
         "  --progress FILE       endless starts from the progress in FILE "
         "and saves it there\n"
         "                        after every hole sunk (without it, "
         "saved progress is never\n"
         "                        touched)\n"
         "  --dump FILE           write endless hole N, proven, as JSON to "
         "FILE (\"-\" for\n"
         "                        standard output) and run no script\n"
         "  --holes K             with --dump: holes N to N+K-1, one after "
         "another\n"
         "  --help                show this help and exit\n";
}

bool parseCommandLine(const std::vector<std::string>& args, Options& options,
                      std::string& error) {
  options = Options{};
  bool haveScript = false;
  bool optionsEnded = false;
  auto fail = [&](const std::string& problem) {
    error = problem + " (" + usage + ")";
    return false;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--help") {
      options = Options{};
      options.help = true;
      error.clear();
      return false;
    } else if (!optionsEnded && arg == "--trace") {
      if (i + 1 >= args.size()) return fail("--trace needs a FILE");
      if (options.trace) return fail("--trace given twice");
      options.trace = true;
      options.tracePath = args[++i];
      if (options.tracePath.empty()) return fail("--trace FILE is empty");
    } else if (!optionsEnded && arg == "--draw-every-tick") {
      options.drawEveryTick = true;
    } else if (!optionsEnded && arg == "--shot") {
      if (i + 1 >= args.size()) return fail("--shot needs TICK:FILE.png");
      const std::string& value = args[++i];
      std::size_t colon = value.find(':');
      if (colon == std::string::npos) {
        return fail("bad --shot " + quoteToken(value) + ", want TICK:FILE.png");
      }
      ShotRequest shot;
      std::string problem;
      if (!parseTickCount(std::string_view(value).substr(0, colon), shot.tick,
                          problem)) {
        return fail("bad --shot " + quoteToken(value) + ": " + problem);
      }
      shot.path = value.substr(colon + 1);
      if (shot.path.empty()) {
        return fail("bad --shot " + quoteToken(value) + ": no FILE.png");
      }
      options.shots.push_back(shot);
    } else if (!optionsEnded && arg == "--endless-hole") {
      if (i + 1 >= args.size()) return fail("--endless-hole needs N");
      if (options.endlessHole != 0) return fail("--endless-hole given twice");
      std::int64_t hole = 0;
      std::string problem;
      if (!parseTickCount(args[++i], hole, problem) || hole < 1 ||
          hole > lastEndlessHole) {
        return fail("bad --endless-hole " + quoteToken(args[i]) +
                    ", want 1 to " + std::to_string(lastEndlessHole));
      }
      options.endlessHole = static_cast<int>(hole);
    } else if (!optionsEnded && arg == "--holes") {
      if (i + 1 >= args.size()) return fail("--holes needs K");
      std::int64_t holes = 0;
      std::string problem;
      if (!parseTickCount(args[++i], holes, problem) || holes < 1 ||
          holes > lastEndlessHole) {
        return fail("bad --holes " + quoteToken(args[i]) + ", want 1 to " +
                    std::to_string(lastEndlessHole));
      }
      options.dumpHoles = static_cast<int>(holes);
    } else if (!optionsEnded && (arg == "--progress" || arg == "--dump")) {
      std::string& path =
          arg == "--progress" ? options.progressPath : options.dumpPath;
      if (i + 1 >= args.size()) return fail(arg + " needs a FILE");
      if (!path.empty()) return fail(arg + " given twice");
      path = args[++i];
      if (path.empty()) return fail(arg + " FILE is empty");
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      return fail("unknown option " + quoteToken(arg));
    } else {
      if (haveScript) return fail("more than one SCRIPT: " + quoteToken(arg));
      if (arg.empty()) return fail("SCRIPT is empty");
      options.scriptPath = arg;
      haveScript = true;
    }
  }
  if (options.dumpHoles != 1 && options.dumpPath.empty()) {
    return fail("--holes goes with --dump");
  }
  if (!options.dumpPath.empty()) {
    const int first = options.endlessHole != 0 ? options.endlessHole : 1;
    if (first - 1 + options.dumpHoles > lastEndlessHole) {
      return fail("--holes goes past hole " + std::to_string(lastEndlessHole));
    }
    if (haveScript) return fail("--dump runs no SCRIPT");
    if (!options.progressPath.empty())
      return fail("--dump takes no --progress");
    if (options.trace || !options.shots.empty() || options.drawEveryTick) {
      return fail("--dump takes no --trace, --shot or --draw-every-tick");
    }
    return true;
  }
  if (options.endlessHole != 0 && !options.progressPath.empty()) {
    return fail("--endless-hole and --progress together");
  }
  if (!haveScript) return fail("no SCRIPT given");
  return true;
}

bool checkShots(const Options& options, std::int64_t lastTick,
                std::string& error) {
  for (const ShotRequest& shot : options.shots) {
    if (shot.tick > lastTick) {
      error = "--shot tick " + std::to_string(shot.tick) +
              " is after the script's last tick (" + std::to_string(lastTick) +
              ")";
      return false;
    }
  }
  return true;
}

}  // namespace zembrolt::sim
