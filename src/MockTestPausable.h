#pragma once

// A screen that runs a mock test's countdown and stops it when the application goes to the
// background (the question console and the test summary).
class MockTestPausable
{
public:
    virtual ~MockTestPausable() = default;
    virtual void pauseMockTest() = 0;
};
