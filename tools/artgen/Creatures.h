#pragma once
// The non-class characters: the two mascots (the fox and the ember sprite), the raid
// enemy in its poses (it faces right) and the boss (a giant that faces the player).

#include "tools/artgen/Figure.h"
#include "tools/artgen/Painter.h"

namespace artgen {

enum class Mascot { Fox, Ember };
enum class EnemyPose { Stand, WindUp, Strike, Hurt, Fallen };

void drawMascot(Painter& painter, Mascot mascot, Box box);
void drawEnemy(Painter& painter, EnemyPose pose, Box box);
void drawBoss(Painter& painter, Box box);

} // namespace artgen
