// The five courses.
#pragma once

namespace zembrolt {

void set_first_level();
void set_second_level();
void set_third_level();
void set_forth_level();
void set_fifth_level();

}  // namespace zembrolt
