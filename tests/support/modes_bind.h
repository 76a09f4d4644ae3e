// File permissions as a player meets them, even when the tests run as root
// (who reads and writes any file, as CI does).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace zembrolt::testing {

// Runs `check` where file permissions bind: as nobody in a child process
// when the tests run as root. Answers what `check` answers ("" when all
// went as it should, else what did not). Whatever `check` touches must be
// open to others: a scratch folder made with mkdtemp needs chmod 0777.
inline std::string whereModesBind(const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(out[0]);
    std::string told = "cannot become nobody";
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) told = check();
    (void)!::write(out[1], told.data(), told.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string told;
  char buffer[256];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    told.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  ::waitpid(child, nullptr, 0);
  return told;
}

}  // namespace zembrolt::testing
