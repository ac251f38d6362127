// The booster a win or a loss offers: drawn at random, shown by its picture.
#pragma once

namespace platform {
class Image;
}

// 0 the bomb ball, 1 the colour ball, with equal chances.
int DrawBooster();
// The booster's picture at its native size.
void ShowBooster(platform::Image& icon, int kind);
