/*
 * Checks that repeated Instance calls return the same object's address.
 */
#include "services/ControlManager.h"

#include <gtest/gtest.h>

TEST(ControlManager, IsASingleton) {
    EXPECT_EQ(&ControlManager::Instance(), &ControlManager::Instance());
}
