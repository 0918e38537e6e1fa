#ifndef KARN07_MATERIALS_PLATTENWERTE_H
#define KARN07_MATERIALS_PLATTENWERTE_H

// Values of the wood-based panels and LVL products (categories 4 to 11, 18,
// 19 and -11). The property getters of holzwerte.h hand these categories
// over; the units are theirs (kN/m2, kg/m3, mm). The values are the same with
// and without an EC5 set.

// 1 for the categories this module answers.
int Ist_Platte(int art);

int Panel_Rho_k(int art, int guete, double dicke, double* rho_k);
int Panel_Stiffness_Values(int art, int guete, int richtung, double dicke, double* e_mean,
                           double* g_mean, double* e_05, double* g_05);
int Panel_Strength_Values(int art, int guete, int nkl, int richtung, double dicke,
                          double* f_m, double* f_t, double* f_c, double* f_v, double* f_c90);
// f_c,90,k in N/mm2 (the caller scales), 0.0 where the panel has none.
double Panel_Fc90(int art, int guete, int nkl, int flag);
// Tensile strength across the grain in the plane of an LVL panel
// (f_t,90,edge,k) in N/mm2, 0.0 where no declared value is held.
double Panel_Ft90_Scheibe(int art, int guete);
// Modulus of elasticity across the grain in the plane of a Kerto panel
// (E_90,edge,mean) in N/mm2, 0.0 for every panel whose stiffness rows hold it.
double Panel_E90_Scheibe(int art, int guete);

// Particleboard strengths by grade, direction code and thickness; returns 1
// when values were written.
int Particleboard_Strengths(int guete, int richtung, double dicke, double* f_m, double* f_t,
                            double* f_c, double* f_v, double* f_c90);

// Steico LVL R with the size and length effects (N/mm2); returns 1 when
// values were written.
int Steico_LVL_R_Strengths(int unbenutzt, int flag, int richtung, double b, double h, double d,
                           double l, double* f_m, double* f_t, double* f_c, double* f_v,
                           double* f_c90);

#endif
