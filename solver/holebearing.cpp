#include "solver/holebearing.h"

#include "solver/femdata.h"

#include <cmath>

int Distribute_Hole_Bearing(FEM_HOLEBEARING* record)
{
    if (!record)
        return 0;
    record->forces.clear();
    const FEM_SCREWHOLE* hole = record->hole;
    if (!hole)
        return 1;
    // A force that is no number would pass the test for a zero force below
    // and vanish from the plate: the model is refused instead.
    if (!std::isfinite(record->fx) || !std::isfinite(record->fy))
        return -1;
    const double f = std::sqrt(record->fx * record->fx + record->fy * record->fy);
    if (!(f > 0.0))
        return 1;
    const double ex = record->fx / f;
    const double ey = record->fy / f;

    // Radial forces on the nodes of the half ring that faces the force; the
    // projection squared makes the pressure fall off towards the sides.
    std::vector<FEM_BEARING_NODE_FORCE> forces;
    double sx = 0.0;
    double sy = 0.0;
    for (const FEM_HOLE_NODE& entry : hole->ring) {
        if (!entry.node)
            continue;
        const double p = entry.nx * ex + entry.ny * ey;
        if (!(p > 0.0))
            continue;
        if (static_cast<int>(forces.size()) >= FEM_MAX_BEARING_NODES)
            return 0;
        const double w = p * p * entry.weight_length;
        FEM_BEARING_NODE_FORCE force;
        force.node = entry.node;
        force.fx = entry.nx * w;
        force.fy = entry.ny * w;
        sx += force.fx;
        sy += force.fy;
        forces.push_back(force);
    }
    const double s = std::sqrt(sx * sx + sy * sy);
    if (forces.empty())
        return 1;
    // A ring whose weights are no numbers would spread NaN forces.
    if (!std::isfinite(s))
        return -1;
    if (!(s > 0.0))
        return 1;

    // Scale the radial forces to the magnitude of the fastener force.
    const double scale = f / s;
    double tx = 0.0;
    double ty = 0.0;
    for (auto& force : forces) {
        force.fx *= scale;
        force.fy *= scale;
        tx += force.fx;
        ty += force.fy;
    }
    // The radial sum has the right size but may point elsewhere on an
    // unsymmetric ring: an equal share of the difference goes to every node.
    const double k = static_cast<double>(forces.size());
    const double cx = (record->fx - tx) / k;
    const double cy = (record->fy - ty) / k;
    double m = 0.0;
    for (auto& force : forces) {
        force.fx += cx;
        force.fy += cy;
        m += (force.node->y - hole->y) * cx - (force.node->x - hole->x) * cy;
    }
    // A node or centre that is no point gives no moment.
    if (!std::isfinite(m))
        return -1;
    // Radial forces have no moment about the centre; the uniform correction
    // has, and the nodal moments give it back.
    for (auto& force : forces)
        force.moment = m / k;
    record->forces = std::move(forces);
    return 1;
}
