#ifndef KARN07_IMPORT_NUVEXPUTIL_H
#define KARN07_IMPORT_NUVEXPUTIL_H

// Plane geometry of the member objects of the exchange format that meet at
// one node: their common plane and how far they lie from it, a frame per
// member in that plane, the transforms that carry a member's cut forces and
// moments from its own axes into such a frame, and angles in the plane.
// Also the geometry of a joint of two members. Vectors are x, y, z in the
// environment's global coordinates; angles are in radians. Every frame built
// here holds its axes as the rows of its matrix.

#include "import/nuvexport.h"

// Force matrix T, moment matrix T' (rows: the member's axes in the
// reference frame's axes) and three angles.
struct KVQ_TRANSFORM {
    double t[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    double tm[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    double angle[3] = {0.0, 0.0, 0.0};
};

// Allocated through the memory facade; freed with Free_Transform_List.
struct KVQ_TRANSFORM_LIST {
    int count = 0;
    int capacity = 0;
    KVQ_TRANSFORM* items = nullptr;
};

// Joint of two members A and B: frame 1 at B, frame 2 at A, the foot point
// of the crossing on B's axis and six values.
struct KVQ_JOINT {
    KVQ_FRAME frame1;
    KVQ_FRAME frame2;
    double foot[3] = {0.0, 0.0, 0.0};
    double value[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

// Largest count of a transform list.
constexpr int KVQ_TRANSFORM_LIST_MAX = 100000;

// The plane frame of the members (origin: the centre of their near ends;
// row 0 along member 0 into the node; row 1 the plane normal; row 2 in the
// plane with a global z component not below 0) and the largest distance of
// a far end from the plane. Fails only without a plane frame.
int Bars_Common_Plane(KVQ_OBJECT* const* bars, int count, int rotation_mode, KVQ_FRAME* plane,
                      double* deviation);
int Bars_To_Plane(const KVQ_FRAME* plane, KVQ_OBJECT* const* bars, int count, int rotation_mode,
                  KVQ_TRANSFORM_LIST** list, KVQ_FRAME* bar_frames, KVQ_FRAME* plane_frames);
void Transform_Bar_Forces(const KVQ_FRAME* reference, const KVQ_OBJECT* bar, KVQ_TRANSFORM* transform);
int Transform_Bar_Forces_Guarded(const KVQ_FRAME* reference, const KVQ_OBJECT* bar, KVQ_TRANSFORM* transform);
int Transform_Bar_Forces_In_Joint(const KVQ_JOINT* joint, const KVQ_OBJECT* bar, KVQ_TRANSFORM* transform,
                                  int frame_choice);
int Transform_List_Of_Bars(const KVQ_JOINT* joint, KVQ_OBJECT* const* bars, const int* frame_choices,
                           int count, KVQ_TRANSFORM_LIST** list);
int Alloc_Transform_List(KVQ_TRANSFORM_LIST** list, int count);
void Free_Transform_List(KVQ_TRANSFORM_LIST** list);
// Pairs are six doubles per transform: force, then moment.
int Transform_Points(const KVQ_TRANSFORM_LIST* list, const double* in, double* out);
int Transform_Point_Pair(const KVQ_TRANSFORM* transform, const double* force_in, const double* moment_in,
                         double* force_out, double* moment_out);
int Joint_Frames_Of_Two_Bars(const KVQ_OBJECT* a, const KVQ_OBJECT* b, KVQ_JOINT* joint);
double Vector_Angle(const double* a, const double* b);
double Angle_In_Plane(const KVQ_FRAME* frame, const double* direction);

#endif
