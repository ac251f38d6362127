// The runtime fixture with physics hooked into its frame loop, for the component tests.
#pragma once

#include "platform/physics/Physics.h"
#include "support/RuntimeFixture.h"

namespace physicstest {

using platform::testing::Journal;

class SceneTest : public platform::testing::RuntimeTest {
protected:
    SceneTest() { platform::Physics::Install(loop); }
};

}  // namespace physicstest
