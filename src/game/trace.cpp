#include "game/game.h"

namespace zembrolt {

TraceState traceState(const GameState& s) {
  TraceState t;
  t.level = s.screen.level_num;
  t.shots = s.screen.shotsTaken;
  t.x = s.player.position.X;
  t.y = s.player.position.Y;
  t.vx = s.player.horisonatalSpeed;
  t.vy = s.player.verticalSpeed;
  t.grounded = s.player.isGrounded;
  t.angle = s.player.controls.angle;
  t.power = s.player.controls.power;
  t.ugf = s.world.useGroundFriction;
  t.menu = s.mainMenu.is_main_menu;
  t.shapes = s.lvl.NumOfShapes();
  t.decos = s.lvl.num_of_uninteractable_image();
  t.song = s.music.selectedSong;
  t.slot = s.music.songPaths.empty() ? "" : s.music.songPaths[0];
  if (s.screen.shown == ScreenId::endless) t.hole = s.endless.progress.hole;
  return t;
}

}  // namespace zembrolt
