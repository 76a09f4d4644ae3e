// The whole game's state in one record of plain values: copying it is a
// snapshot, == compares two games. The session owns one; the game's
// functions are handed it (inside a Tick) and keep nothing of their own.
#pragma once

#include "game/ball.h"
#include "game/endless_progress.h"
#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/music.h"
#include "game/screens/main_menu.h"
#include "game/screens/pages.h"
#include "game/state.h"

namespace zembrolt {

struct GameState {
  ScreenState screen;
  MainMenuState mainMenu;
  PagesState pages;
  WorldValues world;
  level lvl;
  playerBall player;
  GraphicSlots slots;
  MusicState music;
  EndlessState endless;
  bool operator==(const GameState&) const = default;
};

}  // namespace zembrolt
