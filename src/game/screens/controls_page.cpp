// The controls page: a picture of the keys, the pad's buttons and the back
// button. Its step and targets are the back area's (pages.cpp).
#include "game/screens/page_parts.h"
#include "game/screens/pages.h"

namespace zembrolt {

void set_first_page(Tick& t) {
  beginPage(t, pictureId("images/main_menu/controls_blue.png"),
            ScreenId::controls);
}

}  // namespace zembrolt
