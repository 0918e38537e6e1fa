#ifndef KARN07_SOLVER_NUMBERING_H
#define KARN07_SOLVER_NUMBERING_H

// Node numbering for a small envelope. Two nodes are neighbours when a
// triangle or a spring-line element contains both. Optimize_Bandwidth runs a
// level-structure numbering from up to nine start nodes, each start the last
// node the previous numbering reached, keeps the numbering with the smallest
// sum of node bandwidths and fills FEM_NODE::number (0-based),
// FEM_NODE::bandwidth (largest neighbour number minus its own, at least 0)
// and the elimination order fem.order[number] = node (accounted).
//
// A mesh in several unconnected pieces (a split line without spring lines,
// a stray node) is numbered piece by piece: when the level structure of the
// start node runs out, the first node of the node list without a number
// starts the next piece with the next free number. Every node therefore gets
// a number; a piece that is not supported shows up as a failing pivot.

#include "solver/femdata.h"

// Most start trials of one numbering.
constexpr int NUMBERING_MAX_TRIALS = 9;

void Optimize_Bandwidth();

// Numbers every node, beginning with the piece of the start node; returns
// the sum of the bandwidths of all nodes (0 for an empty node list).
long long Number_Nodes_From(FEM_NODE* start);

// Iterates over the spring-line elements that contain the node as one of
// their four nodes, in list order. restart != 0 begins at the head of the
// list, otherwise after the element returned last. Returns 1 with the four
// nodes (a, b, partner of a, partner of b), or 0 when none is left (and
// forgets the position).
int Next_Spring_At_Node(int restart, const FEM_NODE* node, FEM_NODE** a, FEM_NODE** b, FEM_NODE** partner_a,
                        FEM_NODE** partner_b);

// Reverses the numbering that Optimize_Bandwidth kept (number n - 1 - k),
// with the bandwidths and the elimination order that follow from it: the
// order the run eliminates in. The trials, their sums and the widest level
// shown stay those of the kept level structure.
void Reverse_Elimination_Order();

// Bandwidths of all nodes from their present numbers; returns their sum.
long long Compute_Bandwidths();

// What the last Optimize_Bandwidth did: the start node and the bandwidth sum
// of each trial that ran, the trial kept, and the widest level shown.
struct NUMBERING_TRIALS {
    int count = 0;
    FEM_NODE* start[NUMBERING_MAX_TRIALS] = {};
    long long sum[NUMBERING_MAX_TRIALS] = {};
    int best = 0;
    int widest_level = 0;
    int pieces = 0;   // unconnected pieces of the kept numbering
};
const NUMBERING_TRIALS& Last_Numbering_Trials();

#endif
