// The opening show. Does nothing yet.
#include "invaders/intro.h"

void AnimaIntro() {}
