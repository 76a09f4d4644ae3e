// zembrolt-sim's script and command line parsing, and its trace lines.
#include "sim/sim_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "trace/trace_format.h"

namespace zembrolt::sim {
namespace {

using trace::formatNumber;
using trace::formatTraceLine;
using trace::jsonString;

// Checks the script parser, the command line parser, the script file reader and the trace line
// formatter by calling them directly, with no child process. parseOk and parseError wrap
// parseScript and hand back the parsed script or the error text; cliOk and cliError do the same
// for parseCommandLine. held and heldCount look into one line's input, so a test can show that a
// key is down and that nothing else is. Trace tests start from menuState and change the fields
// they care about.
bool held(const TickInput& input, Key key) {
  return input.keys[static_cast<int>(key)];
}

// The mouse button counts as one more key, but the cursor does not count: 'mouse right up
// cursor=3,4 left' gives 4.
int heldCount(const TickInput& input) {
  int n = 0;
  for (bool k : input.keys) n += k ? 1 : 0;
  return n + (input.mouse ? 1 : 0);
}

// Uses EXPECT because a fatal gtest assertion cannot be used in a function that returns a value.
// After a failure the caller still gets a Script, so tests that index several lines check the size
// first.
Script parseOk(const std::string& text) {
  Script script;
  std::string error;
  EXPECT_TRUE(parseScript(text, script, error)) << error;
  return script;
}

// The reverse of parseOk: the text must be refused, and the message is returned for the caller to
// compare.
std::string parseError(const std::string& text) {
  Script script;
  std::string error;
  EXPECT_FALSE(parseScript(text, script, error)) << "accepted: " << text;
  return error;
}

TEST(SimScript, EmptyScriptHasNoTicks) {
  Script script = parseOk("");
  EXPECT_TRUE(script.lines.empty());
  EXPECT_EQ(script.totalTicks, 0);
}

TEST(SimScript, CommentsAndBlankLinesAreSkipped) {
  Script script = parseOk(
      "# a whole-line comment\n"
      "\n"
      "   \t \n"
      "3 left # held while waiting\n"
      "#5 right\n"
      "2#no space needed before a comment\n");
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(script.lines[0].ticks, 3);
  // Line numbers are those of the source text, not of the kept lines: a comment, an empty line and
  // a line of blanks come before this one.
  EXPECT_EQ(script.lines[0].lineNumber, 4);
  EXPECT_TRUE(held(script.lines[0].input, Key::Left));
  EXPECT_EQ(script.lines[1].ticks, 2);
  EXPECT_EQ(script.lines[1].lineNumber, 6);
  EXPECT_EQ(heldCount(script.lines[1].input), 0);
  EXPECT_EQ(script.totalTicks, 5);
}

TEST(SimScript, LastLineNeedsNoLineEnd) {
  Script script = parseOk("1\n7 up");
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(script.lines[1].ticks, 7);
  EXPECT_TRUE(held(script.lines[1].input, Key::Up));
}

TEST(SimScript, CrlfLineEndsAndByteOrderMarkAreAccepted) {
  // The literal is split because a hex escape takes every hex digit that follows: joined, the '2'
  // would become part of \xBF.
  Script script = parseOk(
      "\xEF\xBB\xBF"
      "2 space\r\n1\r\n");
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_TRUE(held(script.lines[0].input, Key::Space));
  // The counts 2 and 1 must parse with the carriage return dropped; left in place it would cling
  // to 'space' and to '1'.
  EXPECT_EQ(script.totalTicks, 3);
}

TEST(SimScript, EachKeyToken) {
  struct Case {
    const char* token;
    Key key;
  };
  // The token '1' is a key here, not a number: in '4 1' the first field is the tick count and the
  // second holds Digit1.
  const Case cases[] = {
      {"left", Key::Left},
      {"right", Key::Right},
      {"up", Key::Up},
      {"down", Key::Down},
      {"space", Key::Space},
      {"f", Key::F},
      {"backslash", Key::Backslash},
      {"1", Key::Digit1},
      {"escape", Key::Escape},
  };
  for (const Case& c : cases) {
    Script script = parseOk(std::string("4 ") + c.token + "\n");
    ASSERT_EQ(script.lines.size(), 1u) << c.token;
    EXPECT_TRUE(held(script.lines[0].input, c.key)) << c.token;
    EXPECT_EQ(heldCount(script.lines[0].input), 1) << c.token;
  }
}

TEST(SimScript, MouseToken) {
  Script script = parseOk("1 mouse\n");
  EXPECT_TRUE(script.lines[0].input.mouse);
  EXPECT_EQ(heldCount(script.lines[0].input), 1);
}

TEST(SimScript, TokensInAnyOrderAndTogether) {
  Script script = parseOk("5 mouse right\tup cursor=3,4 left\n");
  const TickInput& in = script.lines[0].input;
  EXPECT_TRUE(in.mouse);
  EXPECT_TRUE(held(in, Key::Right));
  EXPECT_TRUE(held(in, Key::Up));
  EXPECT_TRUE(held(in, Key::Left));
  // Three keys and the mouse; a tab separates tokens as well as a space does.
  EXPECT_EQ(heldCount(in), 4);
  EXPECT_EQ(in.cursorX, 3);
  EXPECT_EQ(in.cursorY, 4);
}

TEST(SimScript, UnnamedKeysAreReleased) {
  // Keys are stated afresh on each line, so a key held across two lines has to be named on both.
  // The bare '1' releases everything.
  Script script = parseOk("1 left mouse\n1 right\n1\n");
  ASSERT_EQ(script.lines.size(), 3u);
  EXPECT_TRUE(held(script.lines[0].input, Key::Left));
  EXPECT_TRUE(script.lines[0].input.mouse);
  EXPECT_FALSE(held(script.lines[1].input, Key::Left));
  EXPECT_FALSE(script.lines[1].input.mouse);
  EXPECT_TRUE(held(script.lines[1].input, Key::Right));
  EXPECT_EQ(heldCount(script.lines[2].input), 0);
}

TEST(SimScript, CursorStartsAtOriginAndPersists) {
  Script script = parseOk(
      "1\n"
      "1 cursor=610,230\n"
      "1 mouse\n"
      "1 cursor=-5,-7\n"
      "1\n"
      "1 cursor=0012,-0\n");
  ASSERT_EQ(script.lines.size(), 6u);
  // Unlike keys, the cursor carries over to later lines until another token moves it. The index i
  // counts kept lines from 0.
  auto at = [&](int i, int x, int y) {
    EXPECT_EQ(script.lines[i].input.cursorX, x) << "line " << i;
    EXPECT_EQ(script.lines[i].input.cursorY, y) << "line " << i;
  };
  at(0, 0, 0);
  at(1, 610, 230);
  at(2, 610, 230);
  at(3, -5, -7);
  at(4, -5, -7);
  // Leading zeros do not make a number octal, so 0012 is 12, and -0 is plain 0.
  at(5, 12, 0);
}

TEST(SimScript, LaterCursorOnOneLineWins) {
  Script script = parseOk("1 cursor=1,2 cursor=3,4\n");
  EXPECT_EQ(script.lines[0].input.cursorX, 3);
  EXPECT_EQ(script.lines[0].input.cursorY, 4);
}

TEST(SimScript, LargeTickCounts) {
  // 9223372036854775806 + 1 is exactly the largest 64-bit signed value, so the total may reach the
  // limit but not pass it.
  Script script = parseOk("9223372036854775806\n1\n");
  EXPECT_EQ(script.totalTicks, std::numeric_limits<std::int64_t>::max());
}

TEST(SimScript, UnknownTokenNamesLine) {
  EXPECT_EQ(parseError("1\n# comment\n3 jump\n"),
            "script line 3: unknown token 'jump'");
  // Token names are case-sensitive.
  EXPECT_EQ(parseError("1 Left\n"), "script line 1: unknown token 'Left'");
  // '1' is the only digit among the key tokens, so another number after the count is unknown.
  EXPECT_EQ(parseError("1 2\n"), "script line 1: unknown token '2'");
  EXPECT_EQ(parseError("1 mouse=1\n"),
            "script line 1: unknown token 'mouse=1'");
  // Without the '=' this is an unknown token, not a bad cursor.
  EXPECT_EQ(parseError("1 cursor\n"), "script line 1: unknown token 'cursor'");
  EXPECT_EQ(parseError("1 \x01\n"), "script line 1: unknown token '\\x01'");
}

// Error lines stay short and plain whatever the script holds.
TEST(SimScript, QuotedTokensAreShortAndPlain) {
  struct Case {
    std::string script;
    std::string error;
  };
  const std::string a40(40, 'a');
  // The limit is 40 bytes of the token, counted before escaping. 39 a's and a two-byte character
  // make 41 bytes, so that character is dropped whole; 38 a's and the same character make exactly
  // 40, so only the 'b' after them is cut. A byte order mark is skipped only at the start of the
  // text; inside a line it is an unknown token.
  const Case cases[] = {
      {"1 " + std::string(10 << 20, 'a') + "\n",
       "script line 1: unknown token '" + a40 + "'..."},
      {"1 " + a40 + "\n", "script line 1: unknown token '" + a40 + "'"},
      {"1 left \xEF\xBB\xBF\n",
       "script line 1: unknown token '\\xef\\xbb\\xbf'"},
      {"1 sp\x7f\xff\n", "script line 1: unknown token 'sp\\x7f\\xff'"},
      {"1 \x1b[2J\n", "script line 1: unknown token '\\x1b[2J'"},
      {std::string(41, '9') + "x\n", "script line 1: bad tick count '" +
                                         std::string(40, '9') +
                                         "'... (want a whole number >= 1)"},
      {"1 cursor=\xC3\xA9,1\n",
       "script line 1: bad cursor 'cursor=\xC3\xA9,1' (want cursor=X,Y with "
       "integers X and Y)"},
      // Valid UTF-8 as it is; controls, invisible marks and bytes that
      // are not UTF-8 as \xNN.
      {"1 gr\xC3\xBCn\xE2\x99\xAA\xF0\x9F\x8E\xB5\n",
       "script line 1: unknown token "
       "'gr\xC3\xBCn\xE2\x99\xAA\xF0\x9F\x8E\xB5'"},
      {"1 a\xC2\x85\xE2\x80\xAE"
       "b\n",
       "script line 1: unknown token 'a\\xc2\\x85\\xe2\\x80\\xaeb'"},
      {"1 \xC3(\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\n",
       "script line 1: unknown token "
       "'\\xc3(\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80'"},
      // The cut never splits a character.
      {"1 " + std::string(39, 'a') + "\xC3\xA9\n",
       "script line 1: unknown token '" + std::string(39, 'a') + "'..."},
      {"1 " + std::string(38, 'a') +
           "\xC3\xA9"
           "b\n",
       "script line 1: unknown token '" + std::string(38, 'a') +
           "\xC3\xA9'..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseError(c.script), c.error);
  }
}

TEST(SimScript, BadTickCounts) {
  // Zero is a well-formed number and gets its own message; a sign, a fraction or trailing letters
  // make the count malformed instead.
  EXPECT_EQ(parseError("\n\n0\n"), "script line 3: tick count '0' is below 1");
  EXPECT_EQ(parseError("-1\n"),
            "script line 1: bad tick count '-1' (want a whole number >= 1)");
  EXPECT_EQ(parseError("+1\n"),
            "script line 1: bad tick count '+1' (want a whole number >= 1)");
  EXPECT_EQ(parseError("left\n"),
            "script line 1: bad tick count 'left' (want a whole number >= 1)");
  EXPECT_EQ(parseError("1.5\n"),
            "script line 1: bad tick count '1.5' (want a whole number >= 1)");
  EXPECT_EQ(parseError("2x left\n"),
            "script line 1: bad tick count '2x' (want a whole number >= 1)");
  // This is one more than the largest 64-bit signed value.
  EXPECT_EQ(parseError("1\n9223372036854775808\n"),
            "script line 2: tick count '9223372036854775808' is too large");
  // Even a count far beyond 64 bits is called too large, not malformed.
  EXPECT_EQ(parseError("99999999999999999999999999\n"),
            "script line 1: tick count '99999999999999999999999999' is too "
            "large");
}

TEST(SimScript, TotalTickOverflow) {
  EXPECT_EQ(parseError("9223372036854775807\n1\n"),
            "script line 2: the script's total tick count is too large");
}

TEST(SimScript, BadCursors) {
  // Both parts are needed, with an optional minus, no plus and nothing after Y. The last entry has
  // the right form, but ten nines do not fit a 32-bit integer, and it gets the same message.
  const char* bad[] = {"cursor=",
                       "cursor=1",
                       "cursor=1,",
                       "cursor=,1",
                       "cursor=1,2,3",
                       "cursor=+1,2",
                       "cursor=1,+2",
                       "cursor=a,b",
                       "cursor=1.0,2",
                       "cursor=--1,2",
                       "cursor=-,2",
                       "cursor=1;2",
                       "cursor=9999999999,0"};
  for (const char* token : bad) {
    EXPECT_EQ(parseError(std::string("1\n2 left ") + token + "\n"),
              std::string("script line 2: bad cursor '") + token +
                  "' (want cursor=X,Y with integers X and Y)");
  }
}

TEST(SimScript, FirstErrorWins) {
  EXPECT_EQ(parseError("1 jump\n0\n"), "script line 1: unknown token 'jump'");
}

// --- command line ---

Options cliOk(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  EXPECT_TRUE(parseCommandLine(args, options, error)) << error;
  return options;
}

std::string cliError(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  EXPECT_FALSE(parseCommandLine(args, options, error));
  // An error must be one line, since the program reports a refusal as a single line on standard
  // error.
  EXPECT_EQ(error.find('\n'), std::string::npos);
  return error;
}

TEST(SimCommandLine, ScriptOnly) {
  Options o = cliOk({"run.txt"});
  // The trace flag tells a run without the option from one with it, so the path need not be
  // inspected.
  EXPECT_FALSE(o.trace);
  EXPECT_TRUE(o.shots.empty());
  EXPECT_EQ(o.scriptPath, "run.txt");
}

TEST(SimCommandLine, AllOptions) {
  // A shot's tick ends at the first colon, so the path 'dir/b:c.png' keeps its own. The final '-'
  // is the SCRIPT, not an option.
  Options o = cliOk(
      {"--trace", "-", "--shot", "10:a.png", "--shot", "3:dir/b:c.png", "-"});
  EXPECT_TRUE(o.trace);
  EXPECT_EQ(o.tracePath, "-");
  ASSERT_EQ(o.shots.size(), 2u);
  // Shots keep the order of the command line and are not sorted by tick: 10 comes before 3.
  EXPECT_EQ(o.shots[0].tick, 10);
  EXPECT_EQ(o.shots[0].path, "a.png");
  EXPECT_EQ(o.shots[1].tick, 3);
  EXPECT_EQ(o.shots[1].path, "dir/b:c.png");
  EXPECT_EQ(o.scriptPath, "-");
}

TEST(SimCommandLine, OptionsAfterScript) {
  Options o = cliOk({"s.txt", "--trace", "b.jsonl"});
  EXPECT_EQ(o.tracePath, "b.jsonl");
  EXPECT_EQ(o.scriptPath, "s.txt");
}

TEST(SimCommandLine, OneTraceOnly) {
  EXPECT_TRUE(cliError({"s.txt", "--trace", "a.jsonl", "--trace", "b.jsonl"})
                  .starts_with("--trace given twice"));
}

TEST(SimCommandLine, DoubleDashEndsOptions) {
  // After '--' a name that starts with dashes is taken as the SCRIPT.
  Options o = cliOk({"--", "--odd-name"});
  EXPECT_EQ(o.scriptPath, "--odd-name");
}

TEST(SimCommandLine, Errors) {
  // Comparing only the start of each message leaves the rest of its wording free to change.
  EXPECT_TRUE(cliError({}).starts_with("no SCRIPT given"));
  EXPECT_TRUE(cliError({"a", "b"}).starts_with("more than one SCRIPT: 'b'"));
  EXPECT_TRUE(cliError({"--bogus", "a"}).starts_with("unknown option"));
  // A value must be its own argument; the form with '=' is not recognised.
  EXPECT_TRUE(cliError({"--trace=x", "a"}).starts_with("unknown option"));
  EXPECT_TRUE(cliError({"a", "--trace"}).starts_with("--trace needs a FILE"));
  EXPECT_TRUE(cliError({"a", "--shot"}).starts_with("--shot needs"));
  EXPECT_TRUE(cliError({"--shot", "x.png", "a"}).starts_with("bad --shot"));
  // A shot's tick follows the same rule as a script's tick count and gives the same reason.
  EXPECT_TRUE(
      cliError({"--shot", "0:x.png", "a"})
          .starts_with("bad --shot '0:x.png': tick count '0' is below 1"));
  EXPECT_TRUE(cliError({"--shot", "-1:x.png", "a"}).starts_with("bad --shot"));
  EXPECT_TRUE(cliError({"--shot", "5:", "a"}).starts_with("bad --shot"));
  EXPECT_TRUE(cliError({"--shot", ":x.png", "a"}).starts_with("bad --shot"));
  // An empty argument counts as a SCRIPT that was given, so the message differs from the one for
  // no SCRIPT.
  EXPECT_TRUE(cliError({""}).starts_with("SCRIPT is empty"));
}

TEST(SimCommandLine, ShotsMustFallInsideTheScript) {
  // Parsing the arguments accepts tick 4, as the script's length is not known there; checkShots
  // compares it later. The script has 2 + 1 = 3 ticks, so 3 is the last one allowed.
  Options o = cliOk({"--shot", "3:a.png", "--shot", "4:b.png", "s"});
  Script script = parseOk("2\n1 left\n");
  std::string error;
  EXPECT_FALSE(checkShots(o, script.totalTicks, error));
  EXPECT_EQ(error, "--shot tick 4 is after the script's last tick (3)");
  // Removes the shot at tick 4, leaving the one on the last tick, which must pass.
  o.shots.pop_back();
  EXPECT_TRUE(checkShots(o, script.totalTicks, error));
}

TEST(SimCommandLine, ScriptsOver64MegabytesAreRefused) {
  struct Case {
    const char* path;
    bool accepted;
  };
  // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
  // literal.
  char folder[] = "/tmp/zembrolt-script-size-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string exact = std::string(folder) + "/exact.txt";
  const std::string over = std::string(folder) + "/over.txt";
  // Sparse files of zero bytes: read, never written to disk.
  auto makeSparse = [](const std::string& path, off_t size) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr) << path;
    std::fclose(f);
    // Lengthening an empty file this way leaves a hole that reads as zeros.
    ASSERT_EQ(truncate(path.c_str(), size), 0) << path;
  };
  // 64 << 20 is 67108864 bytes. That size is still accepted and one byte more is refused, so the
  // pair pins the limit from both sides.
  makeSparse(exact, off_t{64} << 20);
  makeSparse(over, (off_t{64} << 20) + 1);
  // /dev/zero never ends and reports no useful size, so the limit has to hold while reading, not
  // by asking for the file's size first.
  const Case cases[] = {
      {"/dev/zero", false}, {over.c_str(), false}, {exact.c_str(), true}};
  for (const Case& c : cases) {
    std::string text, error;
    EXPECT_EQ(readScriptText(c.path, text, error), c.accepted) << c.path;
    if (!c.accepted) {
      EXPECT_EQ(error,
                std::string("script '") + c.path + "' is larger than 64 MB");
      // A refused script leaves no partial text for the caller to parse.
      EXPECT_TRUE(text.empty());
    } else {
      EXPECT_EQ(text.size(), std::size_t{64} << 20);
    }
  }
  // The files go first, because remove deletes a folder only when it is empty.
  std::remove(exact.c_str());
  std::remove(over.c_str());
  std::remove(folder);
}

TEST(SimCommandLine, MissingScriptFile) {
  std::string text, error;
  EXPECT_FALSE(readScriptText("/nonexistent/zembrolt/script.txt", text, error));
  EXPECT_TRUE(error.starts_with("cannot open script")) << error;
}

// --- trace lines ---

TraceState menuState() {
  // Sets each field that formatTraceLine prints, so no test depends on defaults. ExactLine spells
  // these values out, so a change here must be made there too.
  TraceState s;
  s.level = 0;
  s.shots = -1;
  s.x = -1000;
  s.y = -1000;
  s.vx = 0;
  s.vy = 0;
  s.grounded = true;
  s.angle = 0;
  s.power = 1;
  s.ugf = false;
  s.menu = true;
  s.shapes = 4;
  s.decos = 2;
  s.song = 0;
  s.slot = "music_1.mp3";
  return s;
}

TEST(SimTrace, ExactLine) {
  // Pins the field order and spelling, with no line end included. Whole numbers print without a
  // fraction: -1000, not -1000.0.
  EXPECT_EQ(formatTraceLine(1, menuState()),
            "{\"tick\":1,\"level\":0,\"shots\":-1,\"x\":-1000,\"y\":-1000,"
            "\"vx\":0,\"vy\":0,\"grounded\":true,\"angle\":0,\"power\":1,"
            "\"ugf\":false,\"menu\":true,\"shapes\":4,\"decos\":2,\"song\":0,"
            "\"slot\":\"music_1.mp3\"}");
}

TEST(SimTrace, FlagsAndCountsInTheirPlaces) {
  // Each number differs from the others and each flag is flipped from menuState, so two swapped
  // fields would show.
  TraceState s = menuState();
  s.level = 5;
  s.shots = 12;
  s.x = 0.5;
  s.y = -2.25;
  s.vx = 3;
  s.vy = -4;
  s.grounded = false;
  s.angle = 1.5;
  s.power = 7;
  s.ugf = true;
  s.menu = false;
  s.shapes = 40;
  s.decos = 21;
  s.song = 2;
  s.slot = "music_6.mp3";
  // The largest 64-bit tick must keep all its digits, which a detour through double would lose.
  EXPECT_EQ(formatTraceLine(9223372036854775807, s),
            "{\"tick\":9223372036854775807,\"level\":5,\"shots\":12,\"x\":0.5,"
            "\"y\":-2.25,\"vx\":3,\"vy\":-4,\"grounded\":false,\"angle\":1.5,"
            "\"power\":7,\"ugf\":true,\"menu\":false,\"shapes\":40,"
            "\"decos\":21,\"song\":2,\"slot\":\"music_6.mp3\"}");
}

void expectRoundTrip(double value) {
  std::string text = formatNumber(value);
  double back = std::strtod(text.c_str(), nullptr);
  // Compares bits because == treats 0.0 and -0.0 as equal, and a lost sign would go unnoticed.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(back),
            std::bit_cast<std::uint64_t>(value))
      << text;
}

TEST(SimTrace, NumbersReadBackBitForBit) {
  // 0.1 + 0.2 needs 17 digits to read back, while 0.1 below stays short: no more digits are
  // printed than are needed.
  EXPECT_EQ(formatNumber(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(formatNumber(0.1), "0.1");
  EXPECT_EQ(formatNumber(1e-16), "1e-16");
  EXPECT_EQ(formatNumber(-1000.0), "-1000");
  EXPECT_EQ(formatNumber(1e-300), "1e-300");
  EXPECT_EQ(formatNumber(5e-324), "5e-324");
  EXPECT_EQ(formatNumber(-0.0), "-0");
  // Covers both zeros, the smallest subnormals, the limits of double and a neighbour of 1.0.
  // 9007199254740993 is 2^53 + 1, which double cannot hold; the literal is already rounded to
  // 9007199254740992, and that value must survive.
  const double values[] = {0.1 + 0.2,
                           1e-300,
                           -0.0,
                           0.0,
                           5e-324,
                           -5e-324,
                           1.0 / 3.0,
                           2.0 / 3.0 * -1e10,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::epsilon(),
                           9007199254740993.0,
                           123456789012345680000.0,
                           std::nextafter(1.0, 2.0)};
  for (double v : values) expectRoundTrip(v);
}

TEST(SimTrace, NonFiniteBecomesNull) {
  // JSON has no way to write NaN or infinity. The negative forms must give plain null too, with no
  // sign before it.
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(formatNumber(-std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity()), "null");
  TraceState s = menuState();
  s.vx = std::numeric_limits<double>::quiet_NaN();
  s.power = std::numeric_limits<double>::infinity();
  std::string line = formatTraceLine(2, s);
  // The comma in the searched text shows that null stands bare and the next field follows it.
  EXPECT_NE(line.find("\"vx\":null,"), std::string::npos) << line;
  EXPECT_NE(line.find("\"power\":null,"), std::string::npos) << line;
}

TEST(SimTrace, SlotIsEscaped) {
  EXPECT_EQ(jsonString("music_1.mp3"), "\"music_1.mp3\"");
  EXPECT_EQ(jsonString(""), "\"\"");
  EXPECT_EQ(jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(jsonString("a\nb\tc\rd"), "\"a\\nb\\tc\\rd\"");
  // The length 3 is passed because a string built from the literal alone would stop at its zero
  // byte.
  EXPECT_EQ(jsonString(std::string("\x01\x1f\x00", 3)),
            "\"\\u0001\\u001f\\u0000\"");
  // JSON lets a slash be escaped, but here it stays as it is.
  EXPECT_EQ(jsonString("/"), "\"/\"");
  // Valid UTF-8 passes through; stray bytes become U+FFFD.
  EXPECT_EQ(jsonString("m\xC3\xBCsik \xE2\x99\xAA \xF0\x9F\x8E\xB5"),
            "\"m\xC3\xBCsik \xE2\x99\xAA \xF0\x9F\x8E\xB5\"");
  // Split for the same reason as the byte order mark above: 'b' is a hex digit and would join the
  // \xFF.
  EXPECT_EQ(jsonString("a\xFF"
                       "b"),
            "\"a\\ufffdb\"");
  EXPECT_EQ(jsonString("\xC3"), "\"\\ufffd\"");
  // Each byte of an invalid sequence gets its own U+FFFD: two for this overlong form, three for
  // the encoded surrogate below.
  EXPECT_EQ(jsonString("\xC0\xAF"), "\"\\ufffd\\ufffd\"");
  EXPECT_EQ(jsonString("\xED\xA0\x80"), "\"\\ufffd\\ufffd\\ufffd\"");
}

}  // namespace
}  // namespace zembrolt::sim
