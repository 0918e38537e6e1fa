#ifndef KARN07_TESTS_STEEL_PROFIL_FIXTURE_H
#define KARN07_TESTS_STEEL_PROFIL_FIXTURE_H

// Tests on sections of the shipped profile catalogue: DATA points at the
// source tree's data folder, and the profile cache and the section request
// are emptied before and after every test, with the outline switch off.

#include "steel/dwqb.h"
#include "steel/nchwdata.h"
#include "steel/profil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class Shipped_Profiles : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", (std::string(KARN07_SOURCE_DIR) + "/data").c_str(), 1);
        Profile_Cache_Clear();
        Invalidate_Section_Request();
        outline_switch = 0;
    }
    void TearDown() override
    {
        Invalidate_Section_Request();
        Profile_Cache_Clear();
        unsetenv("DATA");
    }
};

#endif
