#include "game/game_state.h"

namespace zembrolt {

GameState game;

void endGame(int status) { throw GameEnded{status}; }

}  // namespace zembrolt
