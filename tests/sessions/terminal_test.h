// The fixture of every test that drives a program in a terminal: the session is always
// closed (the child ended, its terminal shut), and on failure the screen is printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "session.h"

class TerminalTest : public testing::Test {
protected:
    void TearDown() override
    {
        if (HasFailure()) std::fprintf(stderr, "screen:\n%s\n", shown_screen().c_str());
        close_session(session);
    }
    // The screen as a failure prints it: its bytes, escaped.
    virtual std::string shown_screen() const { return escaped(session.screen); }
    TerminalSession session;
};
