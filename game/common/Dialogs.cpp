// The dialogs of every screen: the dialog kit and the confirm protocol, and the
// rewarded-video offer.

#include "engine/core/Node.h"
#include "game/common/Common.h"
#include "game/common/NotBuiltYet.h"

void Common::showDialog() { logNotBuiltYet("showDialog"); }

void Common::hideDialog() { logNotBuiltYet("hideDialog"); }

void Common::hideDialog(std::string) { logNotBuiltYet("hideDialog"); }

void Common::createNormalDialog(std::string) { logNotBuiltYet("createNormalDialog"); }

void Common::createDialog(int, std::string) { logNotBuiltYet("createDialog"); }

void Common::createConfirmDialog(std::string, std::string) { logNotBuiltYet("createConfirmDialog"); }

void Common::classEvolution(eng::Label*) { logNotBuiltYet("classEvolution"); }

void Common::canNotReleased() { logNotBuiltYet("canNotReleased"); }

void Common::callCreateNormalDialog(float) { logNotBuiltYet("callCreateNormalDialog"); }

void Common::createMovieDialog(float) { logNotBuiltYet("createMovieDialog"); }

void Common::callMovieDialog(eng::Ref*) { logNotBuiltYet("callMovieDialog"); }
