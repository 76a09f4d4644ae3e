// A course: build it from the course table, its part of the tick (the hole
// test and what a sunk ball leads to), its counter. The endless screen
// builds its holes with the same builder.
#pragma once

#include "game/courses.h"
#include "game/state.h"

namespace zembrolt {

struct Tick;
struct GameState;
class Screen;

// Build: the course's steps in their fixed order, the screen then shown
// being `shown` (a course, or the endless screen).
void buildCourse(Tick& t, const CourseDesign& c, ScreenId shown);
void set_course(Tick& t, int number);  // 1..courseCount()
void set_first_level(Tick& t);
void set_second_level(Tick& t);
void set_third_level(Tick& t);
void set_forth_level(Tick& t);
void set_fifth_level(Tick& t);

// Step: a ball in the hole wins, the next course or the main menu
// following in the same tick (on the endless screen, the next hole).
bool checkIfBallIsInHole(const GameState& s);
void courseHoleStep(Tick& t);

// Draw: "Shots Taken N", unless the counter is hidden (on the endless
// screen, its own counter).
void drawShotCounter(const GameState& s, Screen& screen);

}  // namespace zembrolt
