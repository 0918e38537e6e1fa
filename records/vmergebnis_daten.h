#ifndef KARN07_RECORDS_VMERGEBNIS_DATEN_H
#define KARN07_RECORDS_VMERGEBNIS_DATEN_H

// The result record of the design rules for one fastener configuration
// (connection/vmergebnis.h computes it); the fastener check keeps one per
// fastener and combination (NW_VM_LK).
//
// Units: mm, N per shear plane, N/mm2, kg/m3, Nmm; angles in degrees.

// Result of one fastener configuration. The driver clears it (all fields
// zero) before it computes anything, also when it rejects the record.
struct VM_ERGEBNIS {
    double fv_rk = 0.0;
    double fv_rk_duebel = 0.0;
    double fv_rd_duebel = 0.0;
    double fv_rd = 0.0;
    double gamma_m = 0.0;
    double gamma_m_duebel = 0.0;
    double abminderung_t = 0.0;
    double fu_k = 0.0;
    double beta = 0.0;
    double t_eindring = 0.0;
    double fv_rk_summe = 0.0;
    double fv_rd_summe = 0.0;
    double f_head_k = 0.0;
    double fax_kopfgewinde_rk = 0.0;
    double fax_gewinde_rk = 0.0;
    double fax_kopf_rk = 0.0;
    double l_ef_kopf = 0.0;
    double l_ef_ax = 0.0;
    double fax_rk_kopie = 0.0;
    double fax_rk = 0.0;
    double fax_rd = 0.0;
    double f1_k = 0.0;
    double f2_k = 0.0;
    double delta_fv_rk = 0.0;
    double k_d = 0.0;
    double f_ax_k = 0.0;
    double faktor_ax = 0.0;
    double faktor_platte = 0.0;
    double faktor_blech = 0.0;
    double rho_k_a = 0.0;
    double rho_k_b = 0.0;
    double n_ef_faktor = 0.0;
    double k_alpha = 0.0;
    double k3 = 0.0;
    double k1 = 0.0;
    double k2 = 0.0;
    double a3t_duebel = 0.0;
    double k90 = 0.0;
    double fh0_k = 0.0;
    double my_rk = 0.0;
    double fh1_k = 0.0;
    double fh2_k = 0.0;
    double my_rd = 0.0;
    double fh1_d = 0.0;
    double fh2_d = 0.0;
    double t1_erf = 0.0;
    double t2_erf = 0.0;
    double k_blech = 0.0;
    double kmod_a = 0.0;
    double kmod_b = 0.0;
    int modus_rd = 0;
    int modus_rk = 0;
    int abstand_code_a = 0;
    int abstand_code_b = 0;
    int scherfugen = 0;
    int zug_massgebend = 0;
    double a1_a = 0.0, a2_a = 0.0, a3t_a = 0.0, a3c_a = 0.0, a4t_a = 0.0, a4c_a = 0.0;
    double a1_b = 0.0, a2_b = 0.0, a3t_b = 0.0, a3c_b = 0.0, a4t_b = 0.0, a4c_b = 0.0;
    double kser = 0.0;
    double kappa_c = 0.0, lambda_k = 0.0, phi_k = 0.0, n_ki_k = 0.0, n_pl_k = 0.0,
           n_pl_d = 0.0, fy_k_schraube = 0.0, c_h = 0.0, e_s = 0.0, i_s = 0.0,
           gamma_m1 = 0.0, fki_rk = 0.0, fax_druck_rk = 0.0, fki_rd = 0.0,
           fax_druck_rd = 0.0, fax_k_druck = 0.0, fax_d_druck = 0.0;
    double fax_c_rk = 0.0;
    double fax_c_rd = 0.0;
    int knicken_rk = 0;
    int knicken_rd = 0;
    int blech_klasse = 0;
    double fu_alu = 0.0, gamma_m2_alu = 0.0, k1_alu = 0.0, alpha_b_alu = 0.0,
           fb_rk_alu = 0.0, fb_rd_alu = 0.0;
    int hinweis = 0;
    // Rope effect as the Johansen rules see it (EN 1995-1-1 8.2.2(2)): the
    // axial capacity F_ax,Rk whose quarter may be added to the modes with a
    // rope term, and the share k that limits it to k times the Johansen
    // part of the mode. Both 0 when the rope effect is not asked for.
    double seil_fax_rk = 0.0;
    double seil_anteil = 0.0;
};

#endif
