#include "game/tick.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "game/ball.h"
#include "game/context.h"
#include "game/game.h"
#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/levels_design.h"
#include "game/menus.h"
#include "game/music.h"
#include "game/state.h"

namespace zembrolt {

bool levelIsInstantiating = true;
int x_pos = 0;
int y_pos = 0;
int shotsTaken = 0;
int level_num = 0;

namespace {
Platform* boundPlatform = nullptr;
AudioSystem* boundAudio = nullptr;

void win() {
  playEffect(audioPlayerWin);
  switch (level_num) {
    case 1:
      set_second_level();
      break;
    case 2:
      set_third_level();
      break;
    case 3:
      set_forth_level();
      break;
    case 4:
      set_fifth_level();
      break;
    case 5:
      level_num = 0;
      set_main_menu();
      break;
    default:
      break;
  }
  std::puts("GG");
}

void drawShotCounter(Picture& screen) {
  if (shotsTaken == -1) return;
  char text[32];
  std::snprintf(text, sizeof text, "Shots Taken %d", shotsTaken);
  platform().debugPrint(screen, text);
}
}  // namespace

Platform& platform() { return *boundPlatform; }
AudioSystem& audioSystem() { return *boundAudio; }

void fatalLog(const std::string& error) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &local);
  std::fflush(stdout);
  std::fprintf(stderr, "%s%s\n", stamp, error.c_str());
  platform().exitProcess(1);
  std::abort();  // exitProcess never returns
}

void bindPlatform(Platform& p, AudioSystem& audio) {
  boundPlatform = &p;
  boundAudio = &audio;
}

void startUp() {
  startAudio();
  prefetchGraphics();
}

bool checkIfBallIsInHole() {
  if (!lvl.hole) return false;
  const vector2 p = player->position;
  const double s = player->size;
  const boxCollider& h = lvl.hole->Collider;
  return p.X + s > h.Min.X && h.Max.X > p.X && p.Y + s > h.Min.Y &&
         h.Max.Y > p.Y;
}

void drawLevel(Picture& screen) {
  for (std::int64_t i = 0; i < lvl.NumOfShapes && i < maxLevelObjects; ++i) {
    const shape& s = *lvl.MaxSortedShapes[i];
    drawOnto(screen, s.getGraphic(), s.getOpts());
  }
  for (std::int64_t i = 0;
       i < lvl.num_of_uninteractable_image && i < maxLevelObjects; ++i) {
    lvl.uninteractable_image_array[i].draw(screen);
  }
  if (lvl.hole) drawOnto(screen, lvl.hole->Graphic, lvl.hole->Opts);
}

void drawPlayer(Picture& screen) {
  drawOnto(screen, player->graphic, player->opts);
  if (!player->isGrounded || player->horisonatalSpeed != 0) return;
  for (const auto& preview : player->indicatorGhost) {
    if (preview) drawOnto(screen, preview->graphic, preview->opts);
  }
}

void update(Picture& screen) {
  backgroundImage.draw(screen);
  platform().cursorPosition(x_pos, y_pos);
  if (levelIsInstantiating) {
    lvl.Instantiate(100, 100);
    set_main_menu();
    levelIsInstantiating = false;
  }
  check_button_clicks();
  check_pressed_keys();
  handleInput();
  keepMusicPlaying();
  player->applyNaturalForces();
  player->move();
  player->returnIfLost();
  if (checkIfBallIsInHole()) win();
  drawLevel(screen);
  drawPlayer(screen);
  drawShotCounter(screen);
}

void resetGameState() {
  levelIsInstantiating = true;
  x_pos = 0;
  y_pos = 0;
  shotsTaken = 0;
  level_num = 0;
  resetPhysics();
  lvl.reset();
  resetMenus();
  resetAudio();
  resetGraphicSlots();
}

TraceState traceState() {
  TraceState t;
  t.level = level_num;
  t.shots = shotsTaken;
  if (player) {
    t.x = player->position.X;
    t.y = player->position.Y;
    t.vx = player->horisonatalSpeed;
    t.vy = player->verticalSpeed;
    t.grounded = player->isGrounded;
    if (player->controls) {
      t.angle = player->controls->angle;
      t.power = player->controls->power;
    }
  }
  t.ugf = useGroundFriction;
  t.menu = is_main_menu;
  t.shapes = lvl.NumOfShapes;
  t.decos = lvl.num_of_uninteractable_image;
  t.song = selectedSong;
  t.slot = songPaths.empty() ? "" : songPaths[0];
  return t;
}

}  // namespace zembrolt
