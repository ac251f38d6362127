/*
 * Gives the singleton's Init an empty body, as there is nothing to set up.
 */
#include "services/ControlManager.h"

void ControlManager::Init() {}
