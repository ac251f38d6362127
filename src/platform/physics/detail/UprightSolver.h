// Bullet's sequential impulse solver without the friction rows that cannot change any velocity,
// such as those between two bodies that only move vertically and touch through a level face.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace platform {

class UprightSolver : public btSequentialImpulseConstraintSolver {
protected:
    void convertContacts(btPersistentManifold** manifolds, int count,
                         const btContactSolverInfo& info) override;
};

}  // namespace platform
