// The five courses, built from the course table.
#pragma once

namespace zembrolt {

// Builds course `number` (1..courseCount()) of the course table.
void set_course(int number);

void set_first_level();
void set_second_level();
void set_third_level();
void set_forth_level();
void set_fifth_level();

}  // namespace zembrolt
