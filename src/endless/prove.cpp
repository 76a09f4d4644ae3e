#include "endless/prove.h"

#include <stdexcept>
#include <utility>

#include "endless/lab.h"
#include "game/endless_progress.h"
#include "script/script_writer.h"

namespace zembrolt::endless {

namespace {

void add(script::ScriptWriter& writer, const HeldFor& h) {
  for (int i = 0; i < h.ticks; ++i) writer.add(h.input);
}

}  // namespace

std::string proofScript(int number, const Proof& proof) {
  script::ScriptWriter writer;
  for (const HeldFor& h : openingTicks()) add(writer, h);
  for (const Shot& shot : proof.shots) {
    for (const HeldFor& h : shotPresses(shot.aim, shot.power)) add(writer, h);
    // The strike tick was the shot's first.
    add(writer, {waitingTick(), shot.ticks - 1});
  }
  return "# Zembrolt endless hole " + std::to_string(number) + ", par " +
         std::to_string(proof.shots.size()) +
         ": open the menu, click Endless, then the shots.\n" +
         writer.take(true);
}

EndlessHole proveHole(int number, ProveCount* count) {
  ProveCount counted;
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    CourseDesign candidate = endlessCandidate(number, attempt);
    HoleLab lab(number, candidate);
    const Proof proof = prove(lab, candidate, holeLimits);
    ++counted.candidates;
    counted.ticks += proof.ticksUsed;
    counted.shotsTried += proof.shotsTried;
    if (!proof.sunk) continue;
    if (count) *count = counted;
    return EndlessHole{.number = number,
                       .attempt = attempt,
                       .design = std::move(candidate),
                       .par = static_cast<int>(proof.shots.size()),
                       .proof = proofScript(number, proof)};
  }
  throw std::runtime_error("endless hole " + std::to_string(number) +
                           " has no proof in its first " +
                           std::to_string(maxAttempts) + " candidates");
}

std::optional<EndlessHole> holeFrom(int number, int attempt, int par,
                                    std::string proof) {
  if (number < 1 || number > lastEndlessHole || attempt < 0 ||
      attempt >= maxAttempts || par < 1 || par > holeLimits.maxShots) {
    return std::nullopt;
  }
  return EndlessHole{.number = number,
                     .attempt = attempt,
                     .design = endlessCandidate(number, attempt),
                     .par = par,
                     .proof = std::move(proof)};
}

}  // namespace zembrolt::endless
