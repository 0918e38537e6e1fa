#ifndef KARN07_SOLVER_HOLEBEARING_H
#define KARN07_SOLVER_HOLEBEARING_H

struct FEM_HOLEBEARING;

// Spreads the force (Fx, Fy) of a fastener over the ring nodes of its hole
// that face the force: radial nodal forces weighted with the square of the
// projection, corrected so that they sum to exactly (Fx, Fy), plus an equal
// nodal moment at each node that cancels the moment of the correction.
// Returns 1; 0 when more than FEM_MAX_BEARING_NODES nodes would take part,
// -1 when the force, or what the ring makes of it, is not finite (the list
// is then left empty and the caller fails the run). A record without a hole, a
// force of 0 or a ring without weight gives an empty list.
int Distribute_Hole_Bearing(FEM_HOLEBEARING* record);

#endif
