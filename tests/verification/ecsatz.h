#ifndef KARN07_TESTS_VERIFICATION_ECSATZ_H
#define KARN07_TESTS_VERIFICATION_ECSATZ_H

#include "annex/nad.h"

// Sets the annex pointers to plain Eurocode sets for the lifetime of the
// object (gamma_M 1.3 of solid timber, k_cr 0.67, gamma_M2 1.25); the
// earlier ones come back afterwards.
struct EcSatz {
    EC5_PARAMETER ec5;
    EC3_PARAMETER ec3;
    EC5_PARAMETER* alt5 = ec5_params;
    EC3_PARAMETER* alt3 = ec3_params;
    EcSatz()
    {
        ec5_params = &ec5;
        ec3_params = &ec3;
    }
    ~EcSatz()
    {
        ec5_params = alt5;
        ec3_params = alt3;
    }
    EcSatz(const EcSatz&) = delete;
    EcSatz& operator=(const EcSatz&) = delete;
};

#endif
