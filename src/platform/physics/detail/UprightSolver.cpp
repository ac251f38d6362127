#include "platform/physics/detail/UprightSolver.h"

namespace platform {

namespace {

// A push along the row this small changes neither body's velocity by more than this.
constexpr btScalar kInertReach = 1e-6f;

// The row's linear and angular effect on each body, after the body's own factors.
bool Inert(const btSolverConstraint& row, const btAlignedObjectArray<btSolverBody>& bodies) {
    const btSolverBody& a = bodies[row.m_solverBodyIdA];
    const btSolverBody& b = bodies[row.m_solverBodyIdB];
    const btScalar reach2 = kInertReach * kInertReach;
    return (row.m_contactNormal1 * a.internalGetInvMass()).length2() < reach2 &&
           (row.m_contactNormal2 * b.internalGetInvMass()).length2() < reach2 &&
           row.m_angularComponentA.length2() < reach2 && row.m_angularComponentB.length2() < reach2;
}

}  // namespace

void UprightSolver::convertContacts(btPersistentManifold** manifolds, int count,
                                    const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
    // Laid out as one friction row per contact row, in the contacts' order, only so.
    if (info.m_solverMode &
        (SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS))
        return;
    btConstraintArray& contacts = m_tmpSolverContactConstraintPool;
    btConstraintArray& friction = m_tmpSolverContactFrictionConstraintPool;
    if (friction.size() != contacts.size()) return;
    for (int i = 0; i < contacts.size(); ++i) {
        if (contacts[i].m_frictionIndex != i) return;
    }
    // Live rows move to the front; the inert ones give way to a single row that pushes nothing,
    // so that their contacts still have a row to write their friction back from.
    int kept = 0;
    bool anyInert = false;
    btSolverConstraint sink;
    for (int i = 0; i < contacts.size(); ++i) {
        if (!Inert(friction[i], m_tmpSolverBodyPool)) {
            if (kept != i) friction[kept] = friction[i];
            contacts[i].m_frictionIndex = kept++;
            continue;
        }
        if (!anyInert) {
            anyInert = true;
            sink = friction[i];
            sink.m_friction = 0.0f;
            sink.m_appliedImpulse = 0.0f;
        }
        contacts[i].m_frictionIndex = -1;
    }
    if (!anyInert) return;
    friction[kept] = sink;
    for (int i = 0; i < contacts.size(); ++i) {
        if (contacts[i].m_frictionIndex < 0) contacts[i].m_frictionIndex = kept;
    }
    friction.resizeNoInitialize(kept + 1);
}

}  // namespace platform
