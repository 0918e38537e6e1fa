#ifndef KARN07_TESTS_CORE_MESSAGE_FIXTURE_H
#define KARN07_TESTS_CORE_MESSAGE_FIXTURE_H

// The message collector's tests, console and sheet forms alike.

#include "core/message.h"

#include <gtest/gtest.h>

// Every test leaves the collector as it found it: mode 0, enabled, no
// categories.
class MessageTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (int i = 0; i < MESSAGE_CATEGORIES; ++i)
            Message_Close_Category(i);
        Message_Enable();
        Set_Message_Console_Only(0);
        Set_Message_Mode(0);
    }
};

#endif
