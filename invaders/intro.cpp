// The opening show. Its scenes are not in yet: the show ends as soon as it starts, leaving the
// state it leaves at its end (so the first Esc of play quits instead of skipping a show).
#include "invaders/intro.h"

#include "game/estado.h"

void AnimaIntro() {
    if (EnIntro == 0) return;
    EnIntro = 0;
    RumboNave = 0;
}
